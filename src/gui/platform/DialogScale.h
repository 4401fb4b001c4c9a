// How the game's dialogs are framed, and their layouts scaled to the screen they open on.
#pragma once

#include <QRect>
#include <QWidget>

namespace kilu {

// The frame every dialog and browser of the game has: fixed size, and of the border icons only the
// close box.
inline constexpr Qt::WindowFlags FixedDialogFrame = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                                    Qt::MSWindowsFixedSizeDialogHint;

struct DialogScale {
    double factor = 1.0;

    // Logical pixels per inch of the widget's screen over the layout's design resolution.
    static DialogScale forWidget(const QWidget& widget, double designDpi) { return {widget.logicalDpiY() / designDpi}; }

    int operator()(int designPixels) const { return qRound(designPixels * factor); }
    QRect operator()(int x, int y, int w, int h) const { return QRect((*this)(x), (*this)(y), (*this)(w), (*this)(h)); }
};

// Names a dialog, gives it its caption and the game's frame, and fixes its size from the design
// layout; returns the scale for the rest of the layout.
inline DialogScale FrameDialog(QWidget& dialog, const char* objectName, const QString& caption, double designDpi,
                               int designWidth, int designHeight)
{
    dialog.setObjectName(QString::fromLatin1(objectName));
    dialog.setWindowTitle(caption);
    dialog.setWindowFlags(FixedDialogFrame);
    const DialogScale scale = DialogScale::forWidget(dialog, designDpi);
    dialog.setFixedSize(scale(designWidth), scale(designHeight));
    return scale;
}

}  // namespace kilu
