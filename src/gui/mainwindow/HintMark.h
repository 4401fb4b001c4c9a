// The hint's mark on the board picture: a disc in the cell where one click puts the chosen piece.
#pragma once

#include "mainwindow/CellOverlay.h"

#include <QColor>

namespace kilu {

// A disc in the middle of cell (column, row) of MainImg. It keeps off the square's edge, where the
// keyboard's frame lies.
class HintMark : public CellOverlay {
    Q_OBJECT
  public:
    // White stands out on the black of an empty cell, and no piece is white.
    static inline const QColor DiscColor{255, 255, 255};
    // The disc's diameter in design pixels, in a cell square of 23.
    static constexpr int DiscSize = 11;

    // Hidden, at cell (0, 0), over `board`.
    explicit HintMark(QWidget* board);

  protected:
    PixelRect area(int column, int row) const override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kilu
