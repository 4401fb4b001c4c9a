// The creator-name dialog: one edit box holding the name, OK and Cancel.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

#include <optional>
#include <string>

class QLineEdit;
class QPushButton;

namespace kilu {

class Prompter;

class TUserDlg : public QDialog {
    Q_OBJECT
  public:
    // Laid out for 96 pixels per inch and scaled to the screen's logical resolution. `prompter`
    // tells the player of characters a name cannot hold.
    explicit TUserDlg(Prompter& prompter, QWidget* parent = nullptr);

    // What BtnOk took, when it closed the dialog over a non-empty edit box: the text, the dialog's
    // top-left corner at that moment and the text in code page 932. Empty after Cancel, any other
    // close, or an empty box. BtnOk on a text with a character code page 932 cannot hold names the
    // characters through the prompter and leaves the dialog open on the text, so nothing is ever
    // stored as '?'.
    struct Choice {
        QString name;
        QPoint corner;
        std::string cp932;
    };
    const std::optional<Choice>& choice() const { return m_choice; }

    QLineEdit* EditUser = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCan = nullptr;

  protected:
    // A new language: the texts are set again.
    void changeEvent(QEvent* event) override;

  private:
    // Every text of the dialog in the language of the translator installed now.
    void retranslate();
    void BtnOkClick();

    Prompter& m_prompter;
    std::optional<Choice> m_choice;
};

}  // namespace kilu
