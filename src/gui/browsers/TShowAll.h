// The all-answers browser: a modeless window stepping through one start cell's answers.
#pragma once

#include "model/GameState.h"

#include <QString>
#include <QWidget>

#include <filesystem>

class QLabel;
class QPushButton;
class QScrollBar;

namespace kilu {

class Picture;

class TShowAll : public QWidget {
    Q_OBJECT
  public:
    // What PanelNo says for a start cell that has no answers of its own.
    static QString NoAnswersText();

    // Builds the window for the rectangle, archive, answer range and browser sizes of `state`.
    // With `hasAnswers` false the start cell owns no records: the board stays empty and the
    // scroll bar is disabled. The window keeps no reference to `state`.
    TShowAll(const GameState& state, bool hasAnswers, QWidget* parent);

    // Shows the window in front with the range's first answer; the caller has placed it.
    void Start();
    // Shows record p: its stored number and the board. A record that cannot be read leaves the
    // window as it was.
    void ShowRecord(int p);

    Picture* AllImg = nullptr;
    QLabel* PanelNo = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QPushButton* BtnOk = nullptr;

  signals:
    // A record is about to be read: the main window empties its message panel.
    void recordRequested();
    // "閉る(&C)" was pressed with the window's frame at `topLeft`; the window then hides.
    void closedByButton(QPoint topLeft);
    // The window frame's close box hid the window.
    void frameClosed();

  public slots:
    void ScrollBar1Change(int position);
    void BtnOkClick();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    std::filesystem::path m_file;
    int m_rectKind;
    int m_width;
    int m_height;
    int m_first;
    bool m_hasAnswers;
    QString m_rangeText;
    int m_current = 0;
};

}  // namespace kilu
