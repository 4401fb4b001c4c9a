// The analysis command: every completion of the player's board, with the board given back after.
// The search stops at each completion while its questions are put, so that a view may answer them
// at once (a modal box) or later (Game::answer).
#include "game/Game.h"

#include "files/ShapeFile.h"
#include "game/RuleTexts.h"
#include "game/SaveFolder.h"
#include "solver/Search.h"

namespace kilu {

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
    m_analysis.emplace(Analysis{.folder = SaveFolder(m_folders.data),
                                .placed = m_state.PlacedCount,
                                .board = m_state.Board,
                                .pieces = m_state.PieceState});
    PrepareCandidates(m_state);
    nextCompletion();
    putQuestions();
}

// Each completion is shown at once (a view that answers at once holds the event loop, so it must
// be on the screen before its question opens), then counted complete and stopped at until the
// player goes on; with none left the analysis ends.
void Game::nextCompletion()
{
    if (!m_analysis->search.next(m_state)) {
        endAnalysis();
        return;
    }
    showNow();
    m_state.SearchStop = true;
    m_state.PlacedCount = PaletteCount;
    m_analysis->question = Question::SaveCompletion;
}

// Game::answer goes on here with a question that was left open.
void Game::putQuestions()
{
    while (m_analysis && !m_openQuestion) {
        const std::optional<bool> yes = ask(m_analysis->question);
        if (!yes)
            return;
        answerQuestion(*yes);
    }
}

// Save first (the folder made once the player has said Yes; the save is stamped by the game's
// clock), then go on or stop.
void Game::answerQuestion(bool yes)
{
    if (m_analysis->question == Question::SaveCompletion) {
        if (yes) {
            m_analysis->folder.prepare();
            m_state.SavedByAnalysis = true;
            analysisSaved(SaveIfNew(m_state, m_clock));
        }
        m_analysis->question = Question::GoOn;
        return;
    }
    if (!yes) {
        endAnalysis();
        return;
    }
    say({});
    m_state.SearchStop = false;
    nextCompletion();
}

void Game::analysisSaved(SaveOutcome outcome)
{
    if (outcome == SaveOutcome::Saved) {
        say(savedText());
        m_view.shapeStored();
    } else if (outcome == SaveOutcome::AlreadyStored) {
        say(texts::Say(texts::CompletionStoredAlready));
    } else {
        sayFailedSave(outcome, m_analysis->folder);
    }
}

void Game::endAnalysis()
{
    const Analysis analysis = std::move(*m_analysis);
    m_analysis.reset();
    beep();
    say(texts::Say(texts::AnalysisDone));
    m_state.PlacedCount = analysis.placed;
    m_state.Board = analysis.board;
    m_state.PieceState = analysis.pieces;
    m_state.SavedByAnalysis = false;
    m_state.SearchStop = false;
}

}  // namespace kilu
