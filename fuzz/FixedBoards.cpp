// Finished boards as game states, read by kilutool's own board parser.
#include "FixedBoards.h"

#include "tools/BoardText.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kilu {

GameState FixedBoardState(const FixedBoard& board)
{
    GameState state;
    const std::string problem = ReadBoardText(board.rows, state);
    if (!problem.empty()) {
        std::fprintf(stderr, "kilu fuzz: fixed board refused: %s\n", problem.c_str());
        std::abort();
    }
    for (std::size_t k = 0; k < 4; ++k)
        state.AnswerKey[k] = board.answerKey[k];
    state.AnswerKey[4] = '\0';
    state.PlacedCount = 11;
    return state;
}

}  // namespace kilu
