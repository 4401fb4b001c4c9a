// The About box "バージョン情報": the program icon, name, version, licence and a dedication.
#pragma once

#include <QDialog>
#include <QPoint>

class QFrame;
class QLabel;
class QPushButton;

namespace kilu {

class TAboutBox : public QDialog {
    Q_OBJECT
  public:
    // Laid out for 120 pixels per inch and scaled to the screen's logical resolution.
    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    // The third line: the licence the game is given under.
    QLabel* License = nullptr;
    QLabel* Comments = nullptr;
    QPushButton* OKButton = nullptr;

  signals:
    // The OK button was pressed: the box's top-left corner on the screen. Sent before it closes;
    // closing the box through its frame sends nothing.
    void confirmed(QPoint topLeft);

  public slots:
    void OKButtonClick();

  protected:
    // A new language: the texts are set again.
    void changeEvent(QEvent* event) override;

  private:
    // Every text of the box in the language of the translator installed now.
    void retranslate();
};

}  // namespace kilu
