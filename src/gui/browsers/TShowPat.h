// The completed-shape browser: a modeless window stepping through the boards of one shape file.
#pragma once

#include "browsers/RecordBrowser.h"

#include <QString>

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

  protected:
    void retranslate() override;

  private:
    // The texts of the record shown, from what was read of it.
    void showTexts();

    std::filesystem::path m_file;
    // The number shown (from 1) and the record's creator and date; no number before the first.
    long long m_shownNumber = 0;
    QString m_creator;
    QString m_date;
};

}  // namespace kilu
