// The scene the game reports put together into the board picture and the palette picture, the
// same way for every front end: from the start sheets, the chooser panel and its icons and the
// palette icons, by what differs from the scene drawn before. The front end adds only its text
// (the chooser panel's title, through a titler) and the marks it draws over the pictures.
#pragma once

#include "game/Scene.h"
#include "pictures/Bitmap.h"
#include "pictures/PixelScale.h"
#include "pictures/ScaledBitmap.h"
#include "pictures/TMakeMovePice.h"

#include <functional>
#include <vector>

namespace kilu {

// What a new scene changes on the board picture, in the order it is drawn.
struct BoardSteps {
    bool clearArea = false;     // the area any rectangle covers turned white
    bool startPicture = false;  // the rectangle's empty board with its stars
    bool everyCell = false;     // every cell's square coloured, not only those that changed
    bool cells = false;
    bool chooser = false;  // the panel emptied, and the icons of the new piece on it
    bool mark = false;     // the orientation's mark taken off or put on

    // Whether anything under a carried piece changes.
    bool underCarried() const { return startPicture || cells || chooser || mark; }
};
BoardSteps StepsBetween(const Scene& from, const Scene& to);

class ScenePictures {
  public:
    // Sets the front end's title on the empty chooser panel, drawn for `scale`.
    using PanelTitler = std::function<void(Bitmap& panel, const PixelScale& scale)>;

    explicit ScenePictures(PanelTitler titler = {});

    // The mappings of the two pictures at `scale` (device pixel ratio times zoom): the board's of
    // one whole pitch a cell; the palette's eleven cells one whole pitch each, never more than the
    // column has room for.
    static PixelScale BoardScale(double scale);
    static PixelScale PaletteScale(double scale);

    // The pictures as the program ships them, which Scene{} shows: 598 x 332, the empty 6 x 10
    // board with its stars and the empty chooser panel; 30 x 330, every palette cell free.
    Bitmap shippedBoard(const PixelScale& scale);
    Bitmap shippedPalette(const PixelScale& scale);

    // Draws on the board picture (drawn for `scale`) what differs from `from` to `to`, and adds
    // each design rectangle it changed to `changed`. The carried piece is lifted off while anything
    // under it changes, and drawn again over it.
    void drawBoard(PixelView board, const PixelScale& scale, const Scene& from, const Scene& to,
                   std::vector<PixelRect>* changed = nullptr);
    // The same for the palette picture.
    void drawPalette(PixelView palette, const PixelScale& scale, const Scene& from, const Scene& to,
                     std::vector<PixelRect>* changed = nullptr);
    // The empty chooser panel over any icons and mark.
    void clearChooser(PixelView board, const PixelScale& scale, std::vector<PixelRect>* changed = nullptr);

    // The board picture was drawn anew (as shipped): no carried piece lies on it any more.
    void boardRedrawn() { m_sprite.forget(); }
    const TMakeMovePice& sprite() const { return m_sprite; }

    // The titler sets another title now: the panel is titled anew when next drawn.
    void titleChanged() { m_chooserPanel = {}; }

  private:
    // `kept`, drawn so that its design rectangle `from` lands pixel for pixel on `to` of a picture
    // drawn with `target`; drawn anew only for another mapping.
    const ScaledBitmap& sheet(ScaledBitmap& kept, Bitmap (ScenePictures::*draw)(const PixelScale&),
                              const PixelScale& target, const PixelRect& to, const PixelRect& from);
    Bitmap drawStartPictures(const PixelScale& scale);
    Bitmap drawChooserPanel(const PixelScale& scale);
    Bitmap drawOrientIcons(const PixelScale& scale);
    Bitmap drawPaletteIcons(const PixelScale& scale);

    PanelTitler m_titler;
    TMakeMovePice m_sprite;
    ScaledBitmap m_startPictures;  // ImgClrBmp
    ScaledBitmap m_chooserPanel;   // ImgVect
    ScaledBitmap m_orientIcons;    // PenVect
    ScaledBitmap m_paletteIcons;   // ImgPIcon
};

}  // namespace kilu
