// Writes the program's icon as the desktop draws it (MakeAppIcon) at the given sizes, for the web
// edition's test to hold the page's icon files against: kilu-SIZE.rgba, red, green, blue and alpha
// bytes row after row.
// Usage: icon_picture_fixtures <folder> SIZE...
#include "draw/ProgramIcons.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 3 || !QDir().mkpath(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: icon_picture_fixtures <folder> SIZE...\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (int k = 2; k < argc; ++k) {
        const int size = std::atoi(argv[k]);
        const QImage icon = kilu::MakeAppIcon(size).convertToFormat(QImage::Format_RGBA8888);
        QFile file(folder.filePath(QStringLiteral("kilu-%1.rgba").arg(size)));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        for (int y = 0; y < icon.height(); ++y)
            file.write(reinterpret_cast<const char*>(icon.constScanLine(y)), static_cast<qint64>(icon.width()) * 4);
        if (!file.flush())
            return 1;
    }
    return 0;
}
