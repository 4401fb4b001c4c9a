// Writes every built-in picture and glyph as PNG into the folder given, for looking at them.
#include "draw/BuiltinPictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

using namespace kilu;

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures <folder>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    struct Named {
        const char* name;
        QImage image;
    };
    const Named pictures[] = {
        {"MainImg", MakeMainImg()},         {"ImgClrBmp", MakeStartPictures()}, {"ImgVect", MakeChooserPanel()},
        {"PenVect", MakeOrientIconSheet()}, {"ImgPIcon", MakePaletteIcons()},   {"ImgPice", MakePalettePicture()},
        {"Icon", MakeProgramIcon()},
    };
    bool ok = true;
    for (const Named& picture : pictures)
        ok = picture.image.save(dir.filePath(QString::fromLatin1(picture.name) + QStringLiteral(".png"))) && ok;
    const char* glyphNames[] = {"Help", "Auto", "Uty",   "Save", "Load",  "Back",
                                "New",  "Quit", "Abort", "Hebi", "Eturan"};
    for (int k = 0; k <= static_cast<int>(ButtonGlyph::Eturan); ++k) {
        const auto glyph = static_cast<ButtonGlyph>(k);
        const QString base = dir.filePath(QStringLiteral("Btn") + QString::fromLatin1(glyphNames[k]));
        ok = MakeGlyph(glyph).save(base + QStringLiteral(".png")) && ok;
        ok = MakeDisabledGlyph(glyph).save(base + QStringLiteral("-disabled.png")) && ok;
    }
    return ok ? 0 : 1;
}
