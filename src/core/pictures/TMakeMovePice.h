// Builds the moving-piece sprite and draws it on the board picture without disturbing it.
#pragma once

#include "model/GameState.h"
#include "model/Orientations.h"
#include "pictures/Bitmap.h"
#include "pictures/PixelScale.h"

namespace kilu {

class TMakeMovePice {
  public:
    TMakeMovePice();

    // Builds MoveXor and MoveAnd for state.SelectedPiece (0..10) in state.SelectedOrientation.
    // Any other piece or an orientation the piece lacks leaves an empty sprite that draws nothing.
    void MakePice(const GameState& state);
    // The same for `piece` in `orientation`.
    void MakePice(int piece, int orientation);

    // On a board picture drawn for `scale`, with the pointer at design pixel (x, y): saves what
    // lies under the sprite, composes it and draws it. A sprite still on the picture is erased
    // first. Call MakePice only while no sprite is shown. The four sprite pictures are drawn for the
    // board's mapping as if the sprite's box lay on the grid's corner (PixelScale::shifted), so its
    // squares are the size a cell's would be, and every copy between the pictures is pixel for
    // pixel.
    void DrawSprite(PixelView mainImg, const PixelScale& scale, int x, int y);
    // EraseSprite, then DrawSprite at the new place.
    void MoveSprite(PixelView mainImg, const PixelScale& scale, int x, int y);
    // Puts back what the sprite covered; does nothing unless the sprite is on the picture, so a
    // second erase never paints stale pixels over a repainted board.
    void EraseSprite(PixelView mainImg);
    // The same on a picture of one device pixel per design pixel.
    void DrawSprite(PixelView mainImg, int x, int y) { DrawSprite(mainImg, PixelScale(), x, y); }
    void MoveSprite(PixelView mainImg, int x, int y) { MoveSprite(mainImg, PixelScale(), x, y); }
    // The board picture was drawn anew: the sprite is no longer on it and nothing is to be put back.
    void forget() { m_shown = false; }

    bool isShown() const { return m_shown; }

    PixelRect spriteBox() const { return m_spriteBox; }
    PixelRect spriteRect() const { return m_spriteRect; }
    int offsetY() const { return m_offsetY; }
    ScreenPoint lastPointer() const { return m_lastPointer; }
    const Bitmap& moveXor() const { return m_moveXor; }
    const Bitmap& moveAnd() const { return m_moveAnd; }

  private:
    // Paints MoveXor and MoveAnd for `scale`, sizing all four pictures to it.
    void paintMasks(const PixelScale& scale);

    Bitmap m_moveXor, m_moveAnd, m_moveOld, m_moveImg;
    const OrientShape* m_shape = nullptr;
    // The mapping the four pictures are drawn for.
    PixelScale m_maskScale;
    PixelRect m_spriteBox{};
    PixelRect m_spriteRect{};
    // Where the sprite was last drawn, in device pixels of the board picture and of the sprite's.
    DeviceRect m_deviceRect, m_deviceBox;
    int m_offsetY = 0;
    int m_width = 0, m_height = 0;
    int m_anchorRow = 0;
    ScreenPoint m_lastPointer;
    bool m_shown = false;
};

}  // namespace kilu
