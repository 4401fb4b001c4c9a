// The keyboard's cursor on the board picture: a frame round one cell, drawn over the picture.
#pragma once

#include "platform/PixelScale.h"

#include <QColor>
#include <QWidget>

namespace kilu {

// A frame over the grid lines round cell (column, row) of MainImg and the outermost pixels of its
// square. It is a child widget that paints only its frame, so the board picture's bitmap is never
// touched: the board, the chooser mark and the carried piece draw as before, and hiding or moving
// the frame shows the picture beneath exactly. Mouse presses and moves pass through it.
class BoardCursor : public QWidget {
    Q_OBJECT
  public:
    // The frame's two rings: the outer one over the grid lines, the inner one on the square's edge.
    static inline const QColor OuterColor{255, 255, 0};
    static inline const QColor InnerColor{0, 0, 0};
    static constexpr int OuterWidth = 2;

    // Hidden, at cell (0, 0), over `board`.
    explicit BoardCursor(QWidget* board);

    int column() const { return m_column; }
    int row() const { return m_row; }
    // Puts the frame round cell (column, row); shown or hidden as it was.
    void moveTo(int column, int row);
    // The board picture's mapping of design pixels to device pixels and the screen's pixel ratio:
    // the frame follows the zoom and lies on the cells as the picture draws them.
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
