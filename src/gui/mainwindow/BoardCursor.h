// The keyboard's cursor on the board picture: a frame round one cell, drawn over the picture.
#pragma once

#include "mainwindow/CellOverlay.h"

#include <QColor>

namespace kilu {

// A frame over the grid lines round cell (column, row) of MainImg and the outermost pixels of its
// square.
class BoardCursor : public CellOverlay {
    Q_OBJECT
  public:
    // The frame's two rings: the outer one over the grid lines, the inner one on the square's edge.
    static inline const QColor OuterColor{255, 255, 0};
    static inline const QColor InnerColor{0, 0, 0};
    static constexpr int OuterWidth = 2;

    // Hidden, at cell (0, 0), over `board`.
    explicit BoardCursor(QWidget* board);

  protected:
    PixelRect area(int column, int row) const override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kilu
