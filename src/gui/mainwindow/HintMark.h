// The hint's mark on the board picture: a disc in the cell where one click puts the chosen piece.
#pragma once

#include "platform/PixelScale.h"

#include <QColor>
#include <QWidget>

namespace kilu {

// A disc in the middle of cell (column, row) of MainImg, drawn over the picture as the keyboard's
// frame is, so the board picture's bitmap is never touched and hiding the mark shows the picture
// beneath exactly. The disc keeps off the square's edge, where the keyboard's frame lies, and mouse
// presses and moves pass through it.
class HintMark : public QWidget {
    Q_OBJECT
  public:
    // White stands out on the black of an empty cell, and no piece is white.
    static inline const QColor DiscColor{255, 255, 255};
    // The disc's diameter in design pixels, in a cell square of 23.
    static constexpr int DiscSize = 11;

    // Hidden, at cell (0, 0), over `board`.
    explicit HintMark(QWidget* board);

    int column() const { return m_column; }
    int row() const { return m_row; }
    // Puts the disc in cell (column, row); shown or hidden as it was.
    void moveTo(int column, int row);
    // The board picture's mapping of design pixels to device pixels and the screen's pixel ratio.
    void setScale(const PixelScale& scale, double devicePixelRatio);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int m_column = 0;
    int m_row = 0;
    PixelScale m_scale;
    double m_ratio = 1.0;
};

}  // namespace kilu
