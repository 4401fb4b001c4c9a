// The all-answers browser: a modeless window stepping through one start cell's answers.
#pragma once

#include "browsers/RecordBrowser.h"
#include "files/AnswerProgress.h"

#include <filesystem>
#include <optional>

class QCheckBox;

namespace kilu {

class TShowAll : public RecordBrowser {
    Q_OBJECT
  public:
    // What PanelNo says for a start cell that has no answers of its own.
    static QString noAnswersText();

    // Builds the window for the rectangle, answer range and browser sizes of `state`, reading the
    // answers from `archive` and the player's finds from the start cell's shape file.
    // With `hasAnswers` false the start cell owns no records: the board stays empty and the
    // scroll bar is disabled. The window keeps no reference to `state`.
    TShowAll(const GameState& state, const std::filesystem::path& archive, bool hasAnswers, QWidget* parent);

    // Shows record p: its stored number and the board, and whether the player has found it.
    void showRecord(int p) override;

    // Counts the player's finds again, after a board was saved; the answer on screen stays.
    void refreshProgress();

    // Whether the scroll bar and the keys step through the answers not yet found only.
    bool unfoundOnly() const;
    void setUnfoundOnly(bool on);

    Picture* AllImg = nullptr;
    QLabel* PanelNo = nullptr;
    // "発見 k / N" above the picture, the box beside it, and the mark of a found answer beside
    // PanelNo.
    QLabel* PanelFound = nullptr;
    QCheckBox* ChkUnfound = nullptr;
    QLabel* PanelFoundMark = nullptr;

  signals:
    // A record is about to be read: the main window empties its message panel.
    void recordRequested();

  private slots:
    // With ChkUnfound ticked, moves the step the scroll bar is about to make onto an answer not
    // yet found.
    void ScrollBar1Action(int action);

  protected:
    void retranslate() override;

  private:
    // PanelNo: the number of the record shown and the start cell's range.
    void showNumber();
    void showProgress();
    void showMark();
    // Whether the scroll bar skips found answers: the box ticked and some answer still to find.
    bool skipsFound() const;

    std::filesystem::path m_file;
    std::filesystem::path m_shapeFile;
    const StartCell* m_start = nullptr;
    int m_rectKind;
    QString m_rangeText;
    AnswerProgress m_progress;
    // The record on screen, once one was shown, and the number stored with it.
    std::optional<int> m_shown;
    long long m_shownNumber = 0;
    bool m_hasAnswers;
};

}  // namespace kilu
