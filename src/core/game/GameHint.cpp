// The hint command: the board's completions counted, and the first one's first piece made ready.
#include "game/Game.h"

#include "game/BoardHint.h"
#include "game/RuleTexts.h"

namespace kilu {

void Game::hint()
{
    if (!commandAvailable(Command::Hint))
        return;
    endHint();
    if (m_state.PlacedCount >= PaletteCount) {
        m_view.beep();
        m_view.message(texts::Say(texts::AlreadyComplete));
        return;
    }
    // The count must stay instant, so there is no "searching" text and nothing to show first.
    const BoardHint found = FindHint(m_state);
    if (found.completions == 0) {
        m_view.beep();
        m_view.message(texts::Say(texts::CannotComplete));
        return;
    }
    // Chosen as the player chooses: a press and release on the palette cell, then a click on the
    // orientation's icon. The game is then in OrientChosen, where a click on the anchor places it.
    if (!palettePressed(found.piece))
        return;
    paletteReleased();
    chooserClick(found.orientation);
    m_hintShown = true;
    m_view.hintMarked(found.anchor / m_state.BoardStride, found.anchor % m_state.BoardStride);
    m_view.message(texts::CompletionsLeft(found.completions));
}

void Game::endHint()
{
    if (!m_hintShown)
        return;
    m_hintShown = false;
    m_view.hintUnmarked();
}

}  // namespace kilu
