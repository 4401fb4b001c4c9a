// The board's pictures as QImage: drawn by the drawing library for any scale, the chooser's title
// set in the Mincho font; the ones at one device pixel per design pixel cached after the first use.
#include "draw/BoardSheets.h"

#include "draw/PictureDrawing.h"
#include "pictures/ChooserSheets.h"
#include "pictures/PaletteIcons.h"
#include "pictures/ScenePictures.h"
#include "pictures/StartSheets.h"
#include "platform/BitmapImage.h"
#include "platform/Canvas.h"
#include "platform/MinchoFont.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace kilu {
namespace {

using namespace pictures;

// The pictures last drawn for other scales than 1:1, so that a window drawing again at its scale
// finds them ready. The window draws on the user-interface thread only.
class ScaledCache {
  public:
    template <typename Build> QImage get(const PixelScale& scale, Build build)
    {
        for (std::size_t k = 0; k < m_entries.size(); ++k) {
            if (m_entries[k].first == scale) {
                std::rotate(m_entries.begin(), m_entries.begin() + static_cast<std::ptrdiff_t>(k),
                            m_entries.begin() + static_cast<std::ptrdiff_t>(k) + 1);
                return m_entries.front().second;
            }
        }
        if (m_entries.size() == Size)
            m_entries.pop_back();
        m_entries.insert(m_entries.begin(), {scale, build(scale)});
        return m_entries.front().second;
    }

  private:
    static constexpr std::size_t Size = 4;
    std::vector<std::pair<PixelScale, QImage>> m_entries;
};

// ---- Chooser panel -------------------------------------------------------------------------

// Black pixels of one character of the Mincho title, or of a line of them, cropped to its ink, set
// in the largest size whose ink is at most `maxHeight` device pixels high.
QImage TitleGlyph(const QString& text, int maxHeight)
{
    const int side = 48 * std::max(1, (maxHeight + 12) / 13);
    const int width = side * std::max(1, static_cast<int>(text.size()));
    QFont font = MinchoFont(maxHeight + 2);
    font.setStyleStrategy(QFont::NoAntialias);
    for (int size = maxHeight + 2; size >= 6; --size) {
        font.setPixelSize(size);
        QImage canvas = NewPicture(width, side, White);
        {
            QPainter painter(&canvas);
            painter.setFont(font);
            painter.setPen(Black);
            painter.drawText(QRect(0, 0, width, side), Qt::AlignCenter, text);
        }
        QRect ink;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                if (canvas.pixel(x, y) != White.rgb())
                    ink |= QRect(x, y, 1, 1);
        if (ink.isEmpty())
            return {};
        if (ink.height() <= maxHeight)
            return canvas.copy(ink);
    }
    return {};
}

}  // namespace

void SetChooserTitle(Bitmap& panel, const PixelScale& scale)
{
    // Title: the five characters on the band, spread evenly about its middle. The characters are
    // set anew in the size that fills the band at this scale. A translated title is one line about
    // the same middle.
    const QString title = ChooserTitle();
    const bool japanese = title == QString::fromUtf8(ChooserTitleSource);
    constexpr int Pitch = 24, Middle = 85;
    const int bandTop = scale.y(ChooserTitleTop);
    const int bandHeight = scale.y(ChooserTitleTop + ChooserTitleHeight) - bandTop;
    const int parts = japanese ? static_cast<int>(title.size()) : 1;
    for (int k = 0; k < parts; ++k) {
        const QImage glyph = TitleGlyph(japanese ? QString(title[k]) : title, bandHeight);
        if (glyph.isNull())
            continue;
        const int left = scale.x(japanese ? Middle + Pitch * (k - 2) : Middle) - glyph.width() / 2;
        const int top = bandTop + (bandHeight - glyph.height()) / 2;
        for (int y = 0; y < glyph.height(); ++y)
            for (int x = 0; x < glyph.width(); ++x)
                if (glyph.pixel(x, y) == Black.rgb())
                    panel.dot(left + x, top + y, colours::Black);
    }
}

namespace {

QImage BuildChooserPanel(const PixelScale& scale)
{
    Bitmap panel = DrawChooserPanel(scale);
    SetChooserTitle(panel, scale);
    return ImageOf(std::move(panel));
}

// ---- Start pictures and main board -----------------------------------------------------------

QImage BuildStartPictures(const PixelScale& scale)
{
    return ImageOf(DrawStartPictures(scale));
}

QImage BuildMainImg(const PixelScale& scale)
{
    // Exactly what clearing the chooser draws, so a cleared panel equals the shipped one.
    return ImageOf(ScenePictures(SetChooserTitle).shippedBoard(scale));
}

QImage BuildOrientIconSheet(const PixelScale& scale)
{
    return ImageOf(DrawOrientIconSheet(scale));
}

QImage BuildPaletteIcons(const PixelScale& scale)
{
    return ImageOf(DrawPaletteIcons(scale));
}

// A picture as drawn at 1:1, drawn once.
template <QImage (*Build)(const PixelScale&)> const QImage& AtDesignSize()
{
    static const QImage picture = Build(PixelScale());
    return picture;
}

// A picture drawn for `scale`, kept for the scales asked for; at 1:1 the one above.
template <QImage (*Build)(const PixelScale&)> QImage AtScale(const PixelScale& scale)
{
    static ScaledCache cache;
    return scale.isIdentity() ? AtDesignSize<Build>() : cache.get(scale, Build);
}

// The same for a picture that shows the chooser's title: kept while the title stays, drawn anew
// once the language changed it.
template <QImage (*Build)(const PixelScale&)> QImage Titled(const PixelScale& scale)
{
    static QString title;
    static QImage atDesignSize;
    static ScaledCache cache;
    const QString shown = ChooserTitle();
    if (shown != title || atDesignSize.isNull()) {
        title = shown;
        atDesignSize = Build(PixelScale());
        cache = ScaledCache();
    }
    return scale.isIdentity() ? atDesignSize : cache.get(scale, Build);
}

}  // namespace

QString ChooserTitle()
{
    return QCoreApplication::translate("kilu::BuiltinPictures", ChooserTitleSource);
}

QImage MakeMainImg()
{
    return Titled<BuildMainImg>(PixelScale());
}

QImage MakeStartPictures()
{
    return AtDesignSize<BuildStartPictures>();
}

QImage MakeChooserPanel()
{
    return Titled<BuildChooserPanel>(PixelScale());
}

QImage MakeOrientIconSheet()
{
    return AtDesignSize<BuildOrientIconSheet>();
}

QImage MakePaletteIcons()
{
    return AtDesignSize<BuildPaletteIcons>();
}

QImage MakePalettePicture()
{
    static const QImage picture = MakePaletteIcons().copy(0, 0, 30, 330);
    return picture;
}

QImage MakeMainImg(const PixelScale& scale)
{
    return Titled<BuildMainImg>(scale);
}

QImage MakeStartPictures(const PixelScale& scale)
{
    return AtScale<BuildStartPictures>(scale);
}

QImage MakeChooserPanel(const PixelScale& scale)
{
    return Titled<BuildChooserPanel>(scale);
}

QImage MakeOrientIconSheet(const PixelScale& scale)
{
    return AtScale<BuildOrientIconSheet>(scale);
}

QImage MakePaletteIcons(const PixelScale& scale)
{
    return AtScale<BuildPaletteIcons>(scale);
}

QImage MakePalettePicture(const PixelScale& scale)
{
    if (scale.isIdentity())
        return MakePalettePicture();
    return MakePaletteIcons(scale).copy(ToQRect(scale.rect(0, 0, 30, 330)));
}

}  // namespace kilu
