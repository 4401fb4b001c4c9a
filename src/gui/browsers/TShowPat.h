// The completed-shape browser: a modeless window stepping through the boards of one shape file.
#pragma once

#include "model/GameState.h"

#include <QWidget>

#include <filesystem>

class QLabel;
class QPushButton;
class QScrollBar;

namespace kilu {

class Picture;

class TShowPat : public QWidget {
    Q_OBJECT
  public:
    // Builds the window for the rectangle, shape file and browser sizes of `state`, with a scroll
    // range over `recordCount` records (at least one). The window keeps no reference to `state`.
    TShowPat(const GameState& state, long long recordCount, QWidget* parent);

    // Shows the window in front with record 0; the caller has placed it.
    void Start();
    // Shows record n: board, number and creator, date. A record that cannot be read leaves the
    // window as it was.
    void ShowRecord(int n);

    QLabel* PanelNam = nullptr;
    Picture* PatImg = nullptr;
    QLabel* PanelDate = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QPushButton* BtnOk = nullptr;

  signals:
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
    int m_width;
    int m_height;
    int m_current = 0;
};

}  // namespace kilu
