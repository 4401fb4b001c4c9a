// Qt's own texts (standard buttons, edit menus, key names) in Japanese, whatever the desktop's language.
#pragma once

class QCoreApplication;
class QTranslator;

namespace kilu {

// Installs Qt's Japanese translation (qtbase_ja.qm from Qt's translations folder) in `app`, which
// owns it; the translation installed. Null when the file is missing or unreadable: Qt's texts then
// stay in its own language, and the game's message boxes set their button texts themselves.
QTranslator* InstallQtJapanese(QCoreApplication& app);

}  // namespace kilu
