// The program's icon, the nine-square mosaic, as the window's images.
#include "draw/ProgramIcons.h"

#include "pictures/Mosaic.h"
#include "platform/BitmapImage.h"

#include <QPixmap>

namespace kilu {

QImage MakeMosaic(int size, double factor)
{
    return ImageOf(DrawMosaic(size, factor));
}

QImage MakeProgramIcon()
{
    // Drawn on the first call only; copy-on-write keeps it intact when a caller paints on the
    // returned image.
    static const QImage picture = MakeMosaic(32, 1.0);
    return picture;
}

// Needs a QGuiApplication for its pixmaps.
QIcon MakeWindowIcon()
{
    QIcon icon;
    // Size 32 reuses the kept picture; the others are redrawn on each call.
    for (const int size : AppIconSizes)
        icon.addPixmap(QPixmap::fromImage(size == 32 ? MakeProgramIcon() : MakeAppIcon(size)));
    return icon;
}

QImage MakeAppIcon(int size)
{
    return MakeMosaic(size, 1.0);
}

}  // namespace kilu
