// One finished board of each rectangle, shared by the fuzz targets and the seeds made for them.
#pragma once

#include "model/GameState.h"

#include <array>
#include <string_view>

namespace kilu {

struct FixedBoard {
    std::string_view rows;       // the board as kilutool solve reads it
    std::string_view answerKey;  // the start cell its X piece lies on
};

inline constexpr std::array<FixedBoard, 4> FixedBoards{{
    {"UUXPPPLLLLFTTTWWZVVV\n"
     "UXXXPPLNNFFFTWWYZZZV\n"
     "UUXIIIIINNNFTWYYYYZV\n",
     "0301"},
    {"LLXNNNIIIIIFVVV\n"
     "LXXXTNNWWFFFZZV\n"
     "LUXUTTTYWWFPPZV\n"
     "LUUUTYYYYWPPPZZ\n",
     "0401"},
    {"LLLLNNFWWVVV\n"
     "LXNNNFFFWWTV\n"
     "XXXYYYYFZWTV\n"
     "UXUPPYZZZTTT\n"
     "UUUPPPZIIIII\n",
     "0501"},
    {"LLLLYTTTPI\n"
     "LXYYYYTPPI\n"
     "XXXFWWTPPI\n"
     "VXFFFWWZZI\n"
     "VNNNFUWUZI\n"
     "VVVNNUUUZZ\n",
     "0601"},
}};

// The state of a game that has just finished `board`: rectangle set up, Board filled, AnswerKey
// set. Aborts when the text is not a board, which would make every check against it meaningless.
GameState FixedBoardState(const FixedBoard& board);

}  // namespace kilu
