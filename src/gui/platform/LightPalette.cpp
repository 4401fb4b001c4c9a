// Qt's light palette written out, so that neither the desktop's colours nor its light or dark
// scheme reach it, and the style that draws by it.
#include "platform/LightPalette.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace kilu {

QPalette LightPalette(QColor ground)
{
    const QColor black(0, 0, 0), white(255, 255, 255);
    QPalette palette(black, LightFace, white, QColor(159, 159, 159), QColor(184, 184, 184), black, white, white,
                     ground);
    palette.setColor(QPalette::Midlight, QColor(202, 202, 202));
    palette.setColor(QPalette::Shadow, QColor(118, 118, 118));
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::HighlightedText, white);
    palette.setColor(QPalette::Link, QColor(0, 0, 255));
    palette.setColor(QPalette::LinkVisited, QColor(255, 0, 255));
    palette.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    palette.setColor(QPalette::NoRole, black);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    palette.setColor(QPalette::ToolTipText, black);
    palette.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    // Disabled texts and lines are a light grey, and a disabled field takes the face's colour.
    const QColor greyed(190, 190, 190);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Dark, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, greyed);
    palette.setColor(QPalette::Disabled, QPalette::Base, LightFace);
    palette.setColor(QPalette::Disabled, QPalette::Shadow, QColor(177, 177, 177));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return palette;
}

void UseLightStyle(QWidget& area)
{
    const QLatin1String fusion("Fusion");
    if (QApplication::style()->name().compare(fusion, Qt::CaseInsensitive) == 0)
        return;
    // One style for every area, going with the application.
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(fusion);
        if (!style)
            return;
        style->setParent(qApp);
    }
    area.setStyle(style);
    for (QWidget* widget : area.findChildren<QWidget*>())
        widget->setStyle(style);
}

}  // namespace kilu
