// Mincho font: one family list, so every window falls back the same way.
#include "platform/MinchoFont.h"

#include <QStringList>

namespace kilu {

QFont MinchoFont(int pixelSize)
{
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("MS Mincho"), QStringLiteral("IPAexMincho"),
                                 QStringLiteral("IPAMincho"), QStringLiteral("Noto Serif CJK JP")});
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace kilu
