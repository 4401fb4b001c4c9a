#pragma once

#include <QProxyStyle>

namespace kilu {

// The desktop's own style, except that the menu bar's extension arrow (shown only when the menus
// do not fit across the window) is read from the style's pictures when it is first drawn, not when
// the menu bar is made: reading it means finding a reader for its format, which loads every image
// format plugin (and their libraries) at start, for a picture that is seldom shown.
class DeferredIconStyle : public QProxyStyle {
  public:
    // Takes `base` (the application's style, as Qt chose it) for its own.
    explicit DeferredIconStyle(QStyle* base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace kilu
