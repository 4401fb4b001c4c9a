// The analysis command: every completion of the player's board, with the board given back after.
#include "game/Game.h"

#include "files/ShapeFile.h"
#include "game/RuleTexts.h"
#include "game/SaveFolder.h"
#include "solver/Search.h"

namespace kilu {

// The search's view of the game: each completion is shown at once (the search holds the event
// loop, so it must be on the screen before its question opens), questions go to the player, and
// saves are stamped by the game's clock.
class AnalysisHost : public SearchHost {
  public:
    explicit AnalysisHost(Game& game) : m_game(game), m_folder(game.m_folders.data) {}

    void showCompletion() override { m_game.showNow(); }
    bool ask(SearchQuestion question) override
    {
        if (question == SearchQuestion::SaveCompletion) {
            if (!m_game.ask(Question::SaveCompletion))
                return false;
            m_folder.prepare();
            return true;
        }
        if (!m_game.ask(Question::GoOn))
            return false;
        m_game.say({});
        return true;
    }
    void saveDone(SaveOutcome outcome) override
    {
        if (outcome == SaveOutcome::Saved) {
            m_game.say(m_game.savedText());
            m_game.m_view.shapeStored();
        } else if (outcome == SaveOutcome::AlreadyStored) {
            m_game.say(texts::Say(texts::CompletionStoredAlready));
        } else if (outcome == SaveOutcome::Failed) {
            m_game.say(texts::Say(texts::SaveFailed));
            m_game.report();
            m_folder.reportFailure(m_game.m_view);
        } else if (outcome == SaveOutcome::Busy) {
            m_game.say(texts::Say(texts::SaveFailed));
            m_game.report();
            m_game.m_view.fileInUse(ShapeFilePath(m_game.m_state).native());
        } else if (outcome == SaveOutcome::NotOurs) {
            m_game.say(texts::Say(texts::SaveFailed));
            m_game.report();
            m_game.m_view.fileNotOurs(ShapeFilePath(m_game.m_state).native());
        } else if (outcome == SaveOutcome::TooLarge) {
            m_game.say(texts::Say(texts::SaveFailed));
            m_game.report();
            m_game.m_view.fileTooLarge(ShapeFilePath(m_game.m_state).native());
        }
    }
    LocalDateTime now() override { return m_game.m_clock(); }

  private:
    Game& m_game;
    SaveFolder m_folder;
};

void Game::analyse()
{
    say({});
    runAnalysis();
}

void Game::runAnalysis()
{
    if (m_state.PlacedCount >= PaletteCount) {
        beep();
        say(texts::Say(texts::AlreadyComplete));
        return;
    }
    if (m_state.PlacedCount < 3) {
        beep();
        say(texts::Say(texts::TooFewPieces));
        return;
    }
    say(texts::Say(texts::Analysing));
    showNow();

    // The search leaves the last completion on the board and counts it as complete; the player's
    // game comes back from these copies. PlacementOrder and the selection are not touched by it.
    const std::uint8_t placed = m_state.PlacedCount;
    const auto board = m_state.Board;
    const auto pieces = m_state.PieceState;
    PrepareCandidates(m_state);
    AnalysisHost host(*this);
    Search(m_state, host, 0, 0);

    beep();
    say(texts::Say(texts::AnalysisDone));
    m_state.PlacedCount = placed;
    m_state.Board = board;
    m_state.PieceState = pieces;
    m_state.SavedByAnalysis = false;
    m_state.SearchStop = false;
}

}  // namespace kilu
