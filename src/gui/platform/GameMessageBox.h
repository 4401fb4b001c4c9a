// The game's message box: standard buttons in the player's language, its title whole in the title
// bar, and a place beside the board it asks about.
#pragma once

#include <QMessageBox>
#include <QPointer>

class QShowEvent;

namespace kilu {

class GameMessageBox : public QMessageBox {
    Q_OBJECT
  public:
    // A box captioned with the application's title. Each standard button keeps the text Qt's
    // Japanese translation gives it; without the translation, or when the desktop's theme put
    // words of its own there, it gets the same Japanese words from here, or their translation for
    // a player of another language.
    GameMessageBox(Icon icon, const QString& text, StandardButtons buttons, QWidget* parent);

    // Opens beside the main window whose board picture is `board`, clear of the window where the
    // screen has room and never over the board where the screen leaves a place for that. Without
    // one the box opens over its parent, as any box does.
    void placeBeside(const QWidget* board) { m_board = board; }

    // How wide a box must be for the window manager to show `title` whole beside its buttons.
    static int titleWidth(const QString& title);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QPointer<const QWidget> m_board;
};

}  // namespace kilu
