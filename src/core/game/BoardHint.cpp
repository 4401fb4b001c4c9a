// The hint's search: the game's own search on a copy, through a host that never asks the player.
#include "game/BoardHint.h"

#include "solver/Search.h"

namespace kilu {
namespace {

// Never saves and always goes on, so the search runs through every completion; it counts them
// and keeps the first.
class HintHost : public SearchHost {
  public:
    explicit HintHost(const GameState& searched) : m_searched(searched) {}

    void showCompletion() override
    {
        if (m_completions++ == 0)
            m_first = m_searched.Board;
    }
    bool ask(SearchQuestion question) override { return question == SearchQuestion::GoOn; }
    void saveDone(SaveOutcome) override {}
    LocalDateTime now() override { return {}; }

    std::uint64_t completions() const { return m_completions; }
    const std::array<std::uint8_t, BoardSize>& first() const { return m_first; }

  private:
    const GameState& m_searched;
    std::uint64_t m_completions = 0;
    std::array<std::uint8_t, BoardSize> m_first{};
};

}  // namespace

BoardHint FindHint(const GameState& state)
{
    BoardHint hint;
    GameState searched = state;
    if (PrepareCandidates(searched) == 0)
        return hint;
    HintHost host(searched);
    Search(searched, host, 0, 0);
    hint.completions = host.completions();
    if (hint.completions == 0)
        return hint;

    // The search covers the first empty cell first, and every orientation's anchor is its first
    // cell in that order, so the piece there is the first one put down, anchored on that cell.
    int anchor = 0;
    while (anchor < BoardSize && state.Board[anchor] != EmptyCell)
        ++anchor;
    if (anchor == BoardSize)
        return hint;
    const std::array<std::uint8_t, BoardSize>& first = host.first();
    const std::uint8_t piece = PieceOfLetter(first[anchor]);
    if (piece >= PaletteCount)
        return hint;
    for (int o = 0; o <= state.OrientMax[piece] && o < OrientSlots; ++o) {
        bool covers = true;
        for (const std::uint8_t offset : state.Orient[piece][o])
            covers = covers && first[anchor + offset] == first[anchor] && state.Board[anchor + offset] == EmptyCell;
        if (covers) {
            hint.piece = piece;
            hint.orientation = o;
            hint.anchor = anchor;
            break;
        }
    }
    return hint;
}

}  // namespace kilu
