// Writes every built-in picture and glyph as PNG into the folder given, for looking at them; with a
// scale (such as 1.5 or 2) as they are drawn for it.
#include "draw/BoardSheets.h"
#include "draw/ButtonGlyphs.h"
#include "draw/ProgramIcons.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

using namespace kilu;

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: draw_pictures <folder> [scale]\n");
        return 2;
    }
    const double factor = argc == 3 ? std::atof(argv[2]) : 1.0;
    if (!(factor > 0)) {
        std::fprintf(stderr, "no scale: %s\n", argv[2]);
        return 2;
    }
    // Each picture as the main window draws it: the sheets in the phase of their copies.
    const PixelScale board = PixelScale::board(factor);
    const PixelScale palette = PixelScale::even(30, static_cast<int>(30 * factor));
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
        {"MainImg", MakeMainImg(board)},
        {"ImgClrBmp", MakeStartPictures(board.shifted(30, 30))},
        {"ImgVect", MakeChooserPanel(board.shifted(395, 189))},
        {"PenVect", MakeOrientIconSheet(board.shifted(400, 220))},
        {"ImgPIcon", MakePaletteIcons(palette)},
        {"ImgPice", MakePalettePicture(palette)},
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
        ok = MakeGlyph(glyph, factor).save(base + QStringLiteral(".png")) && ok;
        ok = MakeDisabledGlyph(glyph, factor).save(base + QStringLiteral("-disabled.png")) && ok;
    }
    return ok ? 0 : 1;
}
