// The completed-shape browser: a modeless window stepping through the boards of one shape file.
#pragma once

#include "browsers/RecordBrowser.h"

#include <filesystem>

namespace kilu {

class TShowPat : public RecordBrowser {
    Q_OBJECT
  public:
    // Builds the window for the rectangle, shape file and browser sizes of `state`, with a scroll
    // range over `recordCount` records (at least one). The window keeps no reference to `state`.
    TShowPat(const GameState& state, long long recordCount, QWidget* parent);

    // Shows record n: board, number and creator, date.
    void showRecord(int n) override;

    QLabel* PanelNam = nullptr;
    Picture* PatImg = nullptr;
    QLabel* PanelDate = nullptr;

  private:
    std::filesystem::path m_file;
};

}  // namespace kilu
