// Something drawn over one cell of the board picture in a widget of its own: the keyboard's frame
// and the hint's disc.
#pragma once

#include "model/GameState.h"
#include "pictures/PixelScale.h"

#include <QWidget>

namespace kilu {

// A child widget of the board picture that covers the design rectangle area(column, row) and
// paints only its own mark there, so the picture's bitmap is never touched: the board, the
// chooser's mark and the carried piece draw as before, and hiding or moving the overlay shows the
// picture beneath exactly. Mouse presses and moves pass through it; it never takes the focus.
class CellOverlay : public QWidget {
    Q_OBJECT
  public:
    int column() const { return m_column; }
    int row() const { return m_row; }
    // Puts the overlay on cell (column, row); shown or hidden as it was.
    void moveTo(int column, int row);
    // The board picture's mapping of design pixels to device pixels and the screen's pixel ratio:
    // the overlay follows the zoom and lies on the cells as the picture draws them.
    void setScale(const PixelScale& scale, double devicePixelRatio);

  protected:
    // Hidden, at cell (0, 0), over `board`, named `name` for the tests.
    CellOverlay(QWidget* board, const QString& name);
    // The design pixels the overlay covers on cell (column, row). Call moveTo(0, 0) at the end of
    // the constructor of the class that gives it.
    virtual PixelRect area(int column, int row) const = 0;
    const PixelScale& scale() const { return m_scale; }
    double ratio() const { return m_ratio; }

  private:
    int m_column = 0;
    int m_row = 0;
    PixelScale m_scale;
    double m_ratio = 1.0;
};

}  // namespace kilu
