// The floor the game's start is held against: a Qt Widgets program that shows one window painted
// once, started and timed the same way (bench/ui/start-times.py). With --text it also writes one
// line in the application's font, for how much of a start the fonts take.
#include "platform/PaintedMarker.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class PlainWindow : public QWidget {
  public:
    explicit PlainWindow(bool text) : m_text(text) {}

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.fillRect(rect().adjusted(20, 20, -20, -20), Qt::darkCyan);
        if (m_text)
            painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Pentomino 12"));
    }

  private:
    bool m_text;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    PlainWindow window(QApplication::arguments().contains(QStringLiteral("--text")));
    window.resize(632, 390);
    window.show();
    kilu::MarkFirstPaint(&window);
    return QApplication::exec();
}
