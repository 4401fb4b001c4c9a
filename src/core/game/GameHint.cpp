// The hint command: the board's completions counted, and the first one's first piece made ready.
#include "game/Game.h"

#include "game/BoardHint.h"
#include "game/RuleTexts.h"

namespace kilu {

void Game::hint()
{
    endHint();
    if (m_state.PlacedCount >= PaletteCount) {
        beep();
        say(texts::Say(texts::AlreadyComplete));
        return;
    }
    // The count must stay instant, so there is no "searching" text and nothing to show first.
    const BoardHint found = FindHint(m_state);
    if (found.completions == 0) {
        beep();
        // On a start without answers no board was ever going to be completed.
        say(texts::Say(startHasAnswers() ? texts::CannotComplete : texts::NoAnswersHere));
        return;
    }
    // Chosen as the player chooses: a press and release on the palette cell, then a click on the
    // orientation's icon. The game is then in OrientChosen, where a click on the anchor places it.
    if (!palettePressed(found.piece))
        return;
    paletteReleased();
    chooserClick(found.orientation, {});
    m_hint = {found.anchor / m_state.BoardStride, found.anchor % m_state.BoardStride};
    // The keys act on the hint's cell too, so that one press of Return puts the piece down as a
    // click would.
    m_cursor = m_hint;
    say(texts::CompletionsLeft(found.completions));
}

void Game::endHint()
{
    m_hint = {};
}

}  // namespace kilu
