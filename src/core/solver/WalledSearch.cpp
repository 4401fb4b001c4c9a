// The search over the walled board, for boards the compact search does not take.
#include "solver/WalledSearch.h"

#include "files/ShapeFile.h"
#include "solver/Search.h"
#include "solver/SearchWalks.h"

#include <array>
#include <bit>

namespace kilu {
namespace {

// The search walks the same tree in the same order as the algorithm reads, but most of what the
// algorithm does at each step is done on bits:
// - fits are tested on masks of the board's occupancy (bit i set when Board[i] is not EmptyCell),
//   and the first empty cell is a count of trailing zeros;
// - every candidate's orientation is one move, numbered in the order the search tries them, so
//   the moves that fit at an anchor are one 64-bit mask, taken from its lowest bit up; that mask
//   comes from four small tables indexed by the occupancy of the cells after the anchor;
// - the letters go into Board and PieceState only at a completion, where the host and the shape
//   file look at them, and come out again only when the player goes on;
// - one loop over a fixed array of frames, one per level, stands in for the recursion; a walk
//   stepped one completion at a time sets the frames up again along that completion's path and
//   runs the loop on from there.

// Every inside cell of every rectangle lies below 80; the indexes from here on are taken as
// walls, so an anchor is always below it and a piece's reach stays inside 128 bits.
constexpr unsigned MaskedCells = 100;

// No orientation reaches more than 28 cells past its anchor: four columns of the tallest board.
constexpr unsigned MaxReach = 28;

// At most 62 moves: the orientations of the eleven palette pieces (or of any eleven pieces).
constexpr unsigned MaxMoves = 64;

// The occupancy of board indexes 0 .. 127, bit i standing for index i.
struct CellMask {
    std::uint64_t low = 0, high = 0;

    void set(unsigned i) { (i < 64 ? low : high) |= std::uint64_t{1} << (i % 64); }
    // Bits `from` .. `from` + 63 (from at most 128); indexes past 127 read as occupied.
    std::uint64_t window(unsigned from) const
    {
        if (from == 0)
            return low;
        if (from < 64)
            return low >> from | high << (64 - from);
        if (from == 64)
            return high;
        if (from < 128)
            return high >> (from - 64) | ~std::uint64_t{0} << (128 - from);
        return ~std::uint64_t{0};
    }
};

// The moves that leave the occupied cells after an anchor alone. Cells 1 .. 28 past the anchor
// (the anchor itself is empty) fall into four chunks of seven; each chunk's table, indexed by its
// occupancy, holds the moves covering none of its occupied cells, and the AND of the four is the
// fit test of every move at once.
class FitTables {
  public:
    static constexpr unsigned ChunkBits = 7;
    static constexpr unsigned Chunks = MaxReach / ChunkBits;

    // `clear[k]`: the moves that do not cover the cell k past the anchor, k = 1 .. MaxReach.
    void build(const std::array<std::uint64_t, MaxReach + 1>& clear)
    {
        for (unsigned chunk = 0; chunk < Chunks; ++chunk) {
            Table& table = m_tables[chunk];
            // Each occupancy is the one without its lowest cell, less the moves covering that cell.
            table[0] = ~std::uint64_t{0};
            for (unsigned v = 1; v < table.size(); ++v)
                table[v] = table[v & (v - 1)] & clear[chunk * ChunkBits + 1 + std::countr_zero(v)];
        }
    }

    // `window` bit k: the cell k past the anchor is occupied.
    std::uint64_t fitting(std::uint64_t window) const
    {
        constexpr std::uint64_t chunkMask = (1u << ChunkBits) - 1;
        const std::uint64_t after = window >> 1;
        return m_tables[0][after & chunkMask] & m_tables[1][after >> ChunkBits & chunkMask] &
               m_tables[2][after >> 2 * ChunkBits & chunkMask] & m_tables[3][after >> 3 * ChunkBits & chunkMask];
    }

  private:
    using Table = std::array<std::uint64_t, 1u << ChunkBits>;
    std::array<Table, Chunks> m_tables{};
};
static_assert(FitTables::Chunks * FitTables::ChunkBits == MaxReach);

// What a completion needs of a move to write it into Board and PieceState.
struct Move {
    Orientation offsets{};
    std::uint8_t letter = 0;
    std::uint8_t piece = 0;
};

// One level of the search. `window` bit k stands for the cell anchor + k as it was before this
// level's move; no piece reaches more than 28 cells past its anchor, so the cells 64 and more
// past any level's anchor are as they were when the search began and are read from startWindow.
struct Frame {
    std::uint64_t untried = 0;  // moves that fit here and are still to be tried, lowest first
    std::uint64_t window = 0;
    std::uint64_t free = 0;  // moves of the pieces free at this level
    unsigned anchor = 0;
    unsigned move = 0;  // the move on the board while the deeper levels run
};

struct SearchContext {
    GameState& state;
    SearchHost* host;  // none for a stepped walk
    unsigned candidateCount = 0;
    std::uint64_t placements = 0;
    std::uint64_t completions = 0;
    std::uint64_t freeMoves = 0;                      // the moves of the candidates free at the start
    std::array<std::uint32_t, MaxMoves> cells{};      // bit k: the move covers anchor + k
    std::array<std::uint64_t, MaxMoves> samePiece{};  // every move of the move's piece
    std::array<Move, MaxMoves> moves{};
    FitTables fits{};
    CellMask start{};  // occupancy when the search began, every index from MaskedCells set
    std::array<std::uint64_t, MaskedCells + 1> startWindow{};  // [a]: cells a .. a + 63 of `start`
};

// The cells of an orientation as bits past its anchor, or 0 for offsets past the reach the
// tables cover (no orientation table has them; such a move is never tried).
std::uint32_t MoveCells(const Orientation& offsets)
{
    std::uint32_t cells = 1;
    for (std::uint8_t offset : offsets) {
        if (offset == 0 || offset > MaxReach)
            return 0;
        cells |= std::uint32_t{1} << offset;
    }
    return cells;
}

// Numbers the orientations of the free candidates in search order: candidates in list order,
// each orientation in order. A piece listed twice (never in a prepared list) gets its moves once.
// Inside each of its callers, as when it had only WalledSearch (so is RecordStart).
[[gnu::always_inline]] inline void NumberMoves(SearchContext& context)
{
    const GameState& state = context.state;
    unsigned count = 0;
    unsigned numbered = 0;  // bit p: piece p has its moves
    for (unsigned i = 0; i < context.candidateCount; ++i) {
        const std::uint8_t piece = state.SearchCandidates[i];
        if (piece >= PieceCount || (numbered >> piece & 1) != 0 || state.PieceState[piece] != PieceFree)
            continue;
        numbered |= 1u << piece;
        const unsigned orientMax = state.OrientMax[piece] < OrientSlots ? state.OrientMax[piece] : OrientSlots - 1;
        std::uint64_t pieceMoves = 0;
        for (unsigned o = 0; o <= orientMax && count < MaxMoves; ++o) {
            const Orientation& offsets = state.Orient[piece][o];
            const std::uint32_t cells = MoveCells(offsets);
            if (cells == 0)
                continue;
            context.cells[count] = cells;
            context.moves[count] = {offsets, static_cast<std::uint8_t>(PieceLetters[piece]), piece};
            pieceMoves |= std::uint64_t{1} << count++;
        }
        for (std::uint64_t rest = pieceMoves; rest != 0; rest &= rest - 1)
            context.samePiece[std::countr_zero(rest)] = pieceMoves;
        context.freeMoves |= pieceMoves;
    }

    std::array<std::uint64_t, MaxReach + 1> clear;
    clear.fill(~std::uint64_t{0});
    for (unsigned m = 0; m < count; ++m)
        for (std::uint8_t offset : context.moves[m].offsets)
            clear[offset] &= ~(std::uint64_t{1} << m);
    context.fits.build(clear);
}

[[gnu::always_inline]] inline void RecordStart(SearchContext& context)
{
    for (unsigned i = 0; i < 128; ++i)
        if (i >= MaskedCells || context.state.Board[i] != EmptyCell)
            context.start.set(i);
    for (unsigned a = 0; a <= MaskedCells; ++a)
        context.startWindow[a] = context.start.window(a);
}

// The first cell at or after `from` that was empty when the search began, MaskedCells if none.
unsigned FirstStartEmpty(const SearchContext& context, unsigned from)
{
    if (from >= MaskedCells)
        return MaskedCells;
    const std::uint64_t near = ~context.start.window(from);
    if (near != 0)
        return from + static_cast<unsigned>(std::countr_zero(near));
    // Past index 127 nothing is empty: no empty cell gives 64 more, at or past MaskedCells.
    const std::uint64_t far = from + 64 < 128 ? ~context.start.window(from + 64) : 0;
    return from + 64 + static_cast<unsigned>(std::countr_zero(far));
}

// Sets up the level that covers the first empty cell from `base` on, whose 64 cells on are in
// `window`: its anchor, and every free move that fits there.
inline void EnterLevel(const SearchContext& context, Frame& frame, unsigned base, std::uint64_t window,
                       std::uint64_t free)
{
    frame.free = free;
    if (~window != 0) {
        const auto skip = static_cast<unsigned>(std::countr_zero(~window));
        frame.anchor = base + skip;
        frame.window = window >> skip | context.startWindow[frame.anchor];
    } else {
        // 64 filled cells in a row: the next empty cell lies where the search has not been.
        frame.anchor = FirstStartEmpty(context, base + 64);
        if (frame.anchor >= MaskedCells) {
            frame.untried = 0;  // none at all: only on a board that breaks the five-cells-per-piece rule
            return;
        }
        frame.window = context.startWindow[frame.anchor];
    }
    frame.untried = context.fits.fitting(frame.window) & free;
}

// Writes the moves of `levels` frames into Board, with `letters` their letters or else EmptyCell,
// and their pieces into PieceState as `pieceCode`.
void WriteMoves(SearchContext& context, const Frame* frames, unsigned levels, bool letters, std::uint8_t pieceCode)
{
    GameState& state = context.state;
    for (unsigned level = 0; level < levels; ++level) {
        const Move& move = context.moves[frames[level].move];
        const std::uint8_t code = letters ? move.letter : EmptyCell;
        std::uint8_t* board = state.Board.data() + frames[level].anchor;
        board[0] = code;
        for (std::uint8_t offset : move.offsets)
            board[offset] = code;
        state.PieceState[move.piece] = pieceCode;
    }
}

// Every candidate is down: the board gets the letters of the path, the player sees and judges it.
// True when the player stops, which leaves the completion on the board; on going on the board and
// the pieces are again as at the start, as the search takes them. A stepped walk stops at every
// completion, which stays for the caller, who puts the start back itself.
template <bool Stepped>
[[gnu::noinline, gnu::cold]] bool Completion(SearchContext& context, const Frame* frames, unsigned levels)
{
    WriteMoves(context, frames, levels, true, PieceUsed);
    ++context.completions;
    if constexpr (Stepped)
        return true;
    OfferCompletion(context.state, *context.host);
    if (context.state.SearchStop)
        return true;
    WriteMoves(context, frames, levels, false, PieceFree);
    return false;
}

using Frames = std::array<Frame, PaletteCount>;

// Search(depth, cell) as a loop: frames[level] is the level that puts down the piece number
// depth + level; `levels` of them complete the board. The loop runs on from `level`, whose frame
// and those above it are set up. True when it stopped at a completion. Search's walk and the
// stepped one each have a copy.
template <bool Stepped> bool Run(SearchContext& context, Frames& frames, unsigned levels, unsigned level)
{
    for (;;) {
        Frame& frame = frames[level];
        if (frame.untried == 0) {
            if (level == 0)
                return false;
            --level;
            continue;
        }
        const auto move = static_cast<unsigned>(std::countr_zero(frame.untried));
        frame.untried &= frame.untried - 1;
        frame.move = move;
        ++context.placements;
        if (level + 1 == levels) {
            if (Completion<Stepped>(context, frames.data(), levels))
                return true;
            continue;
        }
        EnterLevel(context, frames[level + 1], frame.anchor, frame.window | context.cells[move],
                   frame.free & ~context.samePiece[move]);
        ++level;
    }
}

void Walk(SearchContext& context, unsigned levels, unsigned base)
{
    Frames frames;
    EnterLevel(context, frames[0], base, context.startWindow[base], context.freeMoves);
    Run<false>(context, frames, levels, 0);
}

// The walk stepped, from its start or, with `resume`, from the completion of `path`: every level
// entered again as it was at the path's move, which was counted as placed then, with the moves
// after it still to try. True when it stopped at a completion, whose path then goes to `path`.
bool SteppedWalk(SearchContext& context, unsigned levels, unsigned base, CompletionPath& path, bool resume)
{
    Frames frames;
    EnterLevel(context, frames[0], base, context.startWindow[base], context.freeMoves);
    unsigned level = 0;
    if (resume)
        for (;; ++level) {
            Frame& frame = frames[level];
            frame.move = path.moves[level];
            // Past the move (none past the highest, where 2 << 63 wraps to 0).
            frame.untried &= ~((std::uint64_t{2} << frame.move) - 1);
            if (level + 1 == levels)
                break;
            EnterLevel(context, frames[level + 1], frame.anchor, frame.window | context.cells[frame.move],
                       frame.free & ~context.samePiece[frame.move]);
        }
    if (!Run<true>(context, frames, levels, level))
        return false;
    path.levels = static_cast<std::uint8_t>(levels);
    for (unsigned k = 0; k < levels; ++k)
        path.moves[k] = static_cast<std::uint8_t>(frames[k].move);
    return true;
}

}  // namespace

void WalledSearch(GameState& state, SearchHost& host, std::uint8_t depth, std::uint8_t cell, SearchCounters* counters)
{
    // A list naming no candidate (255 after no free piece) would send the walk far past the
    // candidate and piece tables.
    if (state.LastCandidate >= PaletteCount)
        return;

    SearchContext context{state, &host};
    context.candidateCount = state.LastCandidate + 1u;
    if (depth >= context.candidateCount) {
        // Every candidate is down already: the board as it stands is the one completion.
        ++context.completions;
        OfferCompletion(state, host);
    } else if (!state.SearchStop) {
        NumberMoves(context);
        RecordStart(context);
        Walk(context, context.candidateCount - depth, cell < MaskedCells ? cell : MaskedCells);
    }

    if (counters) {
        counters->placements += context.placements;
        counters->completions += context.completions;
    }
}

WalkEnd WalledWalkTo(GameState& state, CompletionPath& path, bool resume, std::uint8_t depth, std::uint8_t cell,
                     SearchCounters* counters)
{
    if (state.LastCandidate >= PaletteCount)
        return WalkEnd::Finished;

    SearchContext context{state, nullptr};
    context.candidateCount = state.LastCandidate + 1u;
    bool stopped = false;
    if (depth >= context.candidateCount) {
        // The board as it stands is the one completion, offered once.
        stopped = !resume;
        context.completions += stopped;
        path.levels = 0;
    } else if (resume || !state.SearchStop) {
        NumberMoves(context);
        RecordStart(context);
        stopped =
            SteppedWalk(context, context.candidateCount - depth, cell < MaskedCells ? cell : MaskedCells, path, resume);
    }

    if (counters) {
        counters->placements += context.placements;
        counters->completions += context.completions;
    }
    return stopped ? WalkEnd::AtCompletion : WalkEnd::Finished;
}

}  // namespace kilu
