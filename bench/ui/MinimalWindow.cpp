// The floor the game's start is held against: a Qt Widgets program that shows one window painted
// once, started and timed the same way (bench/ui/start-times.py).
#include "platform/PaintedMarker.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class PlainWindow : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.fillRect(rect().adjusted(20, 20, -20, -20), Qt::darkCyan);
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    PlainWindow window;
    window.resize(632, 390);
    window.show();
    kilu::MarkFirstPaint(&window);
    return QApplication::exec();
}
