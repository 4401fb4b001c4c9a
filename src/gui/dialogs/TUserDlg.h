// The creator-name dialog: one edit box holding the name, OK and Cancel.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

#include <optional>

class QLineEdit;
class QPushButton;

namespace kilu {

class TUserDlg : public QDialog {
    Q_OBJECT
  public:
    // Laid out for 96 pixels per inch and scaled to the screen's logical resolution.
    explicit TUserDlg(QWidget* parent = nullptr);

    // What BtnOk took, when it closed the dialog over a non-empty edit box: the text and the
    // dialog's top-left corner at that moment. Empty after Cancel, any other close, or an empty box.
    struct Choice {
        QString name;
        QPoint corner;
    };
    const std::optional<Choice>& choice() const { return m_choice; }

    QLineEdit* EditUser = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCan = nullptr;

  private:
    void BtnOkClick();

    std::optional<Choice> m_choice;
};

}  // namespace kilu
