// The light colours the game's pictures, glyphs and faces were drawn for, kept on a dark desktop.
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace kilu {

// The face of buttons and dialogs in Qt's own light look.
inline const QColor LightFace(239, 239, 239);

// Qt's own light palette, as a desktop that sets none gives it, with `ground` as its Window
// colour. A window or area whose ground the game fixes (the board's white, the tool bar's grey,
// the creator-name dialog's green) sets it, so that its texts stay dark and its buttons keep the
// light face their glyphs were drawn for whatever palette the desktop gives; the menus, scroll
// bars, message boxes and tool tips go on following the desktop. On a desktop that sets no
// palette, a control looks the same with it as without.
QPalette LightPalette(QColor ground = LightFace);

// Gives `area` and every widget inside it Qt's Fusion style where the application has another,
// so that the light palette they take is drawn as it says: a desktop's dark style may paint its
// own dark faces whatever the palette. Called once the area's controls are built; a widget added
// later keeps the application's style.
void UseLightStyle(QWidget& area);

}  // namespace kilu
