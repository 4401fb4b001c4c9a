// The rectangle dialog "新長方形選択": four radio buttons for the rectangles, OK and Cancel.
#pragma once

#include <QDialog>
#include <QPoint>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace kilu {

class TRectDlg : public QDialog {
    Q_OBJECT
  public:
    // Laid out for 120 pixels per inch and scaled to the screen's logical resolution.
    explicit TRectDlg(QWidget* parent = nullptr);

    // Clears all four buttons, then checks the one of `rectKind` (3..6; none for any other value).
    // The dialog confirms `rectKind` if the player leaves no button checked.
    void selectRectKind(int rectKind);
    // 3..6 for the first checked button in the order RBtn3..RBtn6, or `fallback` when none is.
    int checkedRectKind(int fallback) const;

    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RBtn3 = nullptr;
    QRadioButton* RBtn4 = nullptr;
    QRadioButton* RBtn5 = nullptr;
    QRadioButton* RBtn6 = nullptr;
    QPushButton* BtnCan = nullptr;
    QPushButton* BtnOk = nullptr;

  signals:
    // "決定(&O)" was pressed: the rectangle to play and the dialog's top-left corner on the screen.
    // Sent before the dialog closes.
    void rectangleConfirmed(int rectKind, QPoint topLeft);

  public slots:
    void BtnOkClick();

  protected:
    // A new language: the texts are set again.
    void changeEvent(QEvent* event) override;

  private:
    // Every text of the dialog in the language of the translator installed now.
    void retranslate();

    int m_openedWith = 0;
};

}  // namespace kilu
