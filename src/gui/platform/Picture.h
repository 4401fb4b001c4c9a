// A picture control: owns a bitmap, repaints from it, and reports mouse presses, releases, moves.
#pragma once

#include <QImage>
#include <QWidget>

namespace kilu {

class Picture : public QWidget {
    Q_OBJECT
  public:
    explicit Picture(const QImage& image, QWidget* parent = nullptr);

    QImage& image() { return m_image; }
    const QImage& image() const { return m_image; }
    // Call after drawing into image(): schedules a repaint from the bitmap.
    void refresh() { update(); }

  signals:
    void mousePressed(Qt::MouseButton button, QPoint position);
    void mouseReleased(Qt::MouseButton button, QPoint position);
    void mouseMoved(QPoint position);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The second press of a double click is not reported: one click, one action.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QImage m_image;
};

}  // namespace kilu
