// The all-answers browser: a modeless window stepping through one start cell's answers.
#pragma once

#include "browsers/RecordBrowser.h"

#include <filesystem>

namespace kilu {

class TShowAll : public RecordBrowser {
    Q_OBJECT
  public:
    // What PanelNo says for a start cell that has no answers of its own.
    static QString noAnswersText();

    // Builds the window for the rectangle, answer range and browser sizes of `state`, reading the
    // answers from `archive`.
    // With `hasAnswers` false the start cell owns no records: the board stays empty and the
    // scroll bar is disabled. The window keeps no reference to `state`.
    TShowAll(const GameState& state, const std::filesystem::path& archive, bool hasAnswers, QWidget* parent);

    // Shows record p: its stored number and the board.
    void showRecord(int p) override;

    Picture* AllImg = nullptr;
    QLabel* PanelNo = nullptr;

  signals:
    // A record is about to be read: the main window empties its message panel.
    void recordRequested();

  private:
    std::filesystem::path m_file;
    int m_rectKind;
    QString m_rangeText;
};

}  // namespace kilu
