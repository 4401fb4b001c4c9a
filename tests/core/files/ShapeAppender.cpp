// Not a test: appends numbered boards to a completed-shape file, as a second game saving into the same
// file would. Usage: shape_appender <directory> <count> <tag>; it starts once a line arrives on stdin.
#include "files/ShapeFile.h"
#include "files/UserName.h"
#include "model/RectConfig.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

using namespace kilu;

int main(int argc, char** argv)
{
    if (argc != 4 || argv[3][0] == '\0') {
        std::fprintf(stderr, "usage: shape_appender <directory> <count> <tag>\n");
        return 2;
    }
    const int count = std::atoi(argv[2]);
    const std::string tag = argv[3];
    GameState state;
    state.RectKind = 6;
    SetUpRectangle(state);
    state.ProgramDir.assign(argv[1]);
    state.ShapeFileName.assign("VIDER6_1.ANS");
    std::memcpy(state.AnswerKey.data(), "0601", 5);
    state.UserName = MakeUserName(tag);

    // Both writers wait for the word, so that their appends overlap.
    std::string go;
    std::getline(std::cin, go);
    for (int i = 0; i < count; ++i) {
        // Board i of this writer: the same rule as the test's check.
        for (int c = 0; c < state.BoardWidth; ++c)
            for (int r = 0; r < state.BoardHeight; ++r)
                state.Board[c * state.BoardStride + r] =
                    static_cast<std::uint8_t>(PieceLetters[(c * 7 + r + i + tag[0]) % PieceCount]);
        if (!AppendShape(state, LocalDateTime{2000 + i, 1 + i % 12, 1 + i % 28, i % 24, i % 60})) {
            std::fprintf(stderr, "append %d failed\n", i);
            return 1;
        }
    }
    return 0;
}
