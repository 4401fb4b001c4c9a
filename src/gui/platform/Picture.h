// A picture control: owns a bitmap, repaints from it, and reports mouse presses, releases, moves.
#pragma once

#include "platform/ScaledPicture.h"

#include <QColor>
#include <QImage>
#include <QWidget>

namespace kilu {

// The bitmap is held at device resolution and drawn for the mapping `scale()`; what is drawn on
// it is given in design pixels through that mapping (Canvas.h). Mouse positions are reported in
// design pixels too, as the design pixel under the pointer.
class Picture : public QWidget {
    Q_OBJECT
  public:
    // A picture of one device pixel per design pixel, as large as the image.
    explicit Picture(const QImage& image, QWidget* parent = nullptr);

    QImage& image() { return m_picture.image; }
    const QImage& image() const { return m_picture.image; }
    ScaledPicture& picture() { return m_picture; }
    const ScaledPicture& picture() const { return m_picture; }
    const PixelScale& scale() const { return m_picture.scale; }
    // The device pixels per logical pixel the bitmap is made for.
    qreal ratio() const { return m_ratio; }

    // Takes a bitmap drawn for `scale` on a screen of `ratio` device pixels per logical pixel. The
    // widget keeps the size the window gives it; where the bitmap does not reach, `ground` shows.
    void setPicture(QImage image, const PixelScale& scale, qreal ratio, QColor ground);

    // The buttons held as the last press came, its own among them.
    Qt::MouseButtons buttonsAtPress() const { return m_buttonsAtPress; }

    // Call after drawing into image(): schedules a repaint from the bitmap.
    void refresh() { update(); }
    // The same for a design rectangle of it.
    void refresh(const PixelRect& area);

  signals:
    void mousePressed(Qt::MouseButton button, QPoint position);
    // The second press of a double click, which mousePressed does not report.
    void mouseDoubleClicked(Qt::MouseButton button, QPoint position);
    void mouseReleased(Qt::MouseButton button, QPoint position);
    void mouseMoved(QPoint position);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QPoint designPoint(QPointF logical) const;

    // The bitmap keeps a ratio of 1, so that drawing on it is in its own pixels.
    ScaledPicture m_picture;
    qreal m_ratio = 1.0;
    Qt::MouseButtons m_buttonsAtPress;
    QColor m_ground = Qt::white;
};

}  // namespace kilu
