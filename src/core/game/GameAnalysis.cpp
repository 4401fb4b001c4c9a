// The analysis command: every completion of the player's board, with the board given back after.
#include "game/Game.h"

#include "files/ShapeFile.h"
#include "game/RuleTexts.h"
#include "game/SaveFolder.h"
#include "solver/Search.h"

namespace kilu {
namespace {

// The search's view of the game: each completion is shown at once (the search holds the event
// loop, so it must be on the screen before its question opens), questions go to the player, and
// saves are stamped by the game's clock.
class AnalysisHost : public SearchHost {
  public:
    AnalysisHost(GameView& view, const std::function<LocalDateTime()>& clock, const std::filesystem::path& folder)
        : m_view(view), m_clock(clock), m_folder(folder)
    {
    }

    void showCompletion() override
    {
        m_view.boardChanged();
        m_view.showNow();
    }
    bool ask(SearchQuestion question) override
    {
        if (question == SearchQuestion::SaveCompletion) {
            if (!m_view.ask(Question::SaveCompletion))
                return false;
            m_folder.prepare();
            return true;
        }
        if (!m_view.ask(Question::GoOn))
            return false;
        m_view.message({});
        return true;
    }
    void saveDone(SaveOutcome outcome) override
    {
        if (outcome == SaveOutcome::Saved)
            m_view.shapeStored();
        else if (outcome == SaveOutcome::AlreadyStored)
            m_view.message(texts::Say(texts::CompletionStoredAlready));
        else if (outcome == SaveOutcome::Failed) {
            m_view.message(texts::Say(texts::SaveFailed));
            m_folder.reportFailure(m_view);
        }
    }
    LocalDateTime now() override { return m_clock(); }

  private:
    GameView& m_view;
    const std::function<LocalDateTime()>& m_clock;
    SaveFolder m_folder;
};

}  // namespace

void Game::analyse()
{
    if (!commandAvailable(Command::Analyse))
        return;
    m_view.message({});
    runAnalysis();
}

void Game::runAnalysis()
{
    if (m_state.PlacedCount >= PaletteCount) {
        m_view.beep();
        m_view.message(texts::Say(texts::AlreadyComplete));
        return;
    }
    if (m_state.PlacedCount < 3) {
        m_view.beep();
        m_view.message(texts::Say(texts::TooFewPieces));
        return;
    }
    m_view.message(texts::Say(texts::Analysing));
    m_view.showNow();

    // The search leaves the last completion on the board and counts it as complete; the player's
    // game comes back from these copies. PlacementOrder and the selection are not touched by it.
    const std::uint8_t placed = m_state.PlacedCount;
    const auto board = m_state.Board;
    const auto pieces = m_state.PieceState;
    PrepareCandidates(m_state);
    AnalysisHost host(m_view, m_clock, m_folders.data);
    Search(m_state, host, 0, 0);

    m_view.beep();
    m_view.message(texts::Say(texts::AnalysisDone));
    m_state.PlacedCount = placed;
    m_state.Board = board;
    m_state.PieceState = pieces;
    m_view.boardChanged();
    m_state.SavedByAnalysis = false;
    m_state.SearchStop = false;
}

}  // namespace kilu
