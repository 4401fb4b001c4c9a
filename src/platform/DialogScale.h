// Scales a dialog layout drawn for a design resolution to the screen the dialog opens on.
#pragma once

#include <QRect>
#include <QWidget>

namespace kilu {

struct DialogScale {
    double factor = 1.0;

    // Logical pixels per inch of the widget's screen over the layout's design resolution.
    static DialogScale For(const QWidget& widget, double designDpi) { return {widget.logicalDpiY() / designDpi}; }

    int operator()(int designPixels) const { return qRound(designPixels * factor); }
    QRect operator()(int x, int y, int w, int h) const { return QRect((*this)(x), (*this)(y), (*this)(w), (*this)(h)); }
};

}  // namespace kilu
