// The backtracking search: first empty cell, free pieces in palette order, orientations in order.
#include "solver/Search.h"

#include "files/ShapeFile.h"

#include <array>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kilu {
namespace {

// The search tests fits on bit masks of the board's occupancy (bit i set when Board[i] is not
// EmptyCell) instead of on the bytes: a fit test is one AND, the first empty cell a count of
// trailing zeros. The letters still go into Board and PieceState on every placement, so the
// board the host paints and the store saves is always the search's own.
// Every inside cell of every rectangle lies below 80; the indexes from here on are taken as
// walls, so an anchor is always below it and a piece's 29-cell reach stays inside 128 bits.
constexpr unsigned MaskedCells = 100;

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

// Each level carries the occupancy of the 64 cells from its scan start, `window` bit k standing
// for cell base + k. No piece reaches more than 28 cells past its anchor, so the cells 64 and
// more past any level's start are as they were when the search began and are read from
// StartWindow.

struct CandidateMasks {
    std::uint8_t piece = 0;
    std::uint8_t letter = 0;
    std::uint8_t orientations = 0;  // bit o: orientation o is tried
    std::uint16_t samePiece = 0;    // bit i: candidate i is this same piece
    // Bits of the anchor and the four offset cells, relative to the anchor; offsets are at most 28.
    alignas(16) std::array<std::uint32_t, OrientSlots> cells{};
    std::array<Orientation, OrientSlots> offsets{};
};

struct SearchContext {
    GameState& state;
    SearchHost& host;
    unsigned candidateCount = 0;
    std::uint64_t placements = 0;
    std::uint64_t completions = 0;
    CellMask start{};  // occupancy when the search began, every index from MaskedCells set
    std::array<std::uint64_t, MaskedCells + 1> startWindow{};  // [a]: cells a .. a + 63 of `start`
    std::array<CandidateMasks, PaletteCount> candidates{};
};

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

// The orientations of a candidate whose five cells are all empty, as bits in orientation order.
// All eight are tested at once without a branch; walking the bits upwards keeps the order.
inline unsigned FittingOrientations(const CandidateMasks& candidate, std::uint32_t window)
{
#if defined(__SSE2__)
    const __m128i spread = _mm_set1_epi32(static_cast<int>(window));
    const __m128i zero = _mm_setzero_si128();
    const auto* cells = reinterpret_cast<const __m128i*>(candidate.cells.data());
    const __m128i low = _mm_cmpeq_epi32(_mm_and_si128(spread, _mm_load_si128(cells)), zero);
    const __m128i high = _mm_cmpeq_epi32(_mm_and_si128(spread, _mm_load_si128(cells + 1)), zero);
    const int fits = _mm_movemask_ps(_mm_castsi128_ps(low)) | _mm_movemask_ps(_mm_castsi128_ps(high)) << 4;
    return static_cast<unsigned>(fits) & candidate.orientations;
#else
    unsigned fits = 0;
    for (unsigned o = 0; o < OrientSlots; ++o)
        fits |= static_cast<unsigned>((window & candidate.cells[o]) == 0) << o;
    return fits & candidate.orientations;
#endif
}

// The board is complete: show it, offer to save it, and let the player decide whether to go on.
[[gnu::noinline, gnu::cold]] void Completion(SearchContext& context)
{
    ++context.completions;
    OfferCompletion(context.state, context.host);
}

// Search(depth, cell) with the scan starting at `base`, whose 64 cells on are in `window`.
// `freeSet` has bit i set while candidate i is free: it stands for the PieceState test, and
// stays in step with PieceState since nothing else changes it during the search.
void Step(SearchContext& context, unsigned depth, unsigned base, std::uint64_t window, unsigned freeSet)
{
    GameState& state = context.state;
    if (depth >= context.candidateCount) {
        Completion(context);
        return;
    }
    if (state.SearchStop)
        return;

    unsigned anchor;
    if (~window != 0) {
        const auto skip = static_cast<unsigned>(std::countr_zero(~window));
        anchor = base + skip;
        window = window >> skip | context.startWindow[anchor];
    } else {
        // 64 filled cells in a row: the next empty cell lies where the search has not been.
        anchor = FirstStartEmpty(context, base + 64);
        if (anchor >= MaskedCells)
            return;  // none at all: only on a board that breaks the five-cells-per-piece rule
        window = context.startWindow[anchor];
    }

    // Every fitting (candidate, orientation) of this level first, as bit 8 * i + o of `low` for
    // candidates 0..7 and bit 8 * (i - 8) + o of `high` for 8..10; the branches below then follow
    // the fits found rather than each test.
    const auto near = static_cast<std::uint32_t>(window);
    std::uint64_t low = 0, high = 0;
    for (unsigned rest = freeSet & 0xFF; rest != 0; rest &= rest - 1) {
        const auto i = static_cast<unsigned>(std::countr_zero(rest));
        low |= std::uint64_t{FittingOrientations(context.candidates[i], near)} << 8 * i;
    }
    for (unsigned rest = freeSet >> 8; rest != 0; rest &= rest - 1) {
        const auto i = static_cast<unsigned>(std::countr_zero(rest));
        high |= std::uint64_t{FittingOrientations(context.candidates[8 + i], near)} << 8 * i;
    }

    // Puts the move down, searches on, and takes it back; true when the search stopped, which
    // leaves the piece on the board.
    const auto tryMove = [&](unsigned move) {
        const CandidateMasks& candidate = context.candidates[move >> 3];
        const unsigned o = move & 7;
        const Orientation& offsets = candidate.offsets[o];
        std::uint8_t* board = state.Board.data() + anchor;
        const auto writeCells = [&](std::uint8_t code) {
            board[0] = code;
            board[offsets[0]] = code;
            board[offsets[1]] = code;
            board[offsets[2]] = code;
            board[offsets[3]] = code;
        };
        writeCells(candidate.letter);
        state.PieceState[candidate.piece] = PieceUsed;
        ++context.placements;
        Step(context, depth + 1, anchor, window | candidate.cells[o], freeSet & ~candidate.samePiece);
        if (state.SearchStop)
            return true;
        writeCells(EmptyCell);
        state.PieceState[candidate.piece] = PieceFree;
        return false;
    };
    for (; low != 0; low &= low - 1)
        if (tryMove(static_cast<unsigned>(std::countr_zero(low))))
            return;
    for (; high != 0; high &= high - 1)
        if (tryMove(64 + static_cast<unsigned>(std::countr_zero(high))))
            return;
}

}  // namespace

void OfferCompletion(GameState& state, SearchHost& host)
{
    host.showCompletion();
    state.SearchStop = true;
    state.PlacedCount = 11;
    if (host.ask(SearchQuestion::SaveCompletion)) {
        state.SavedByAnalysis = true;
        host.saveDone(SaveIfNew(state, [&] { return host.now(); }));
    }
    if (host.ask(SearchQuestion::GoOn))
        state.SearchStop = false;
}

int PrepareCandidates(GameState& state)
{
    state.SearchStop = false;
    state.LastCandidate = 0;
    state.SearchCandidates.fill(NoPiece);
    for (int p = 0; p < PaletteCount; ++p)
        if (state.PieceState[p] == PieceFree)
            state.SearchCandidates[state.LastCandidate++] = static_cast<std::uint8_t>(p);
    const int count = state.LastCandidate;
    // With no free piece this wraps to 255, which Search takes as "nothing to search".
    state.LastCandidate = static_cast<std::uint8_t>(state.LastCandidate - 1);
    return count;
}

void Search(GameState& state, SearchHost& host, std::uint8_t depth, std::uint8_t cell, SearchCounters* counters)
{
    // A list naming no candidate (255 after no free piece) would send the walk far past the
    // candidate and piece tables.
    if (state.LastCandidate >= PaletteCount)
        return;

    SearchContext context{state, host};
    context.candidateCount = state.LastCandidate + 1u;
    unsigned freeSet = 0;
    for (unsigned i = 0; i < context.candidateCount; ++i) {
        CandidateMasks& candidate = context.candidates[i];
        const std::uint8_t piece = state.SearchCandidates[i];
        if (piece >= PieceCount)
            continue;  // an empty slot names no piece: never free, nothing to try
        candidate.piece = piece;
        candidate.letter = static_cast<std::uint8_t>(PieceLetters[piece]);
        const int orientMax = state.OrientMax[piece] < OrientSlots ? state.OrientMax[piece] : OrientSlots - 1;
        candidate.orientations = static_cast<std::uint8_t>((2u << orientMax) - 1);
        for (int o = 0; o <= orientMax; ++o) {
            const Orientation& offsets = state.Orient[piece][o];
            std::uint32_t cells = 1;
            for (std::uint8_t offset : offsets)
                cells |= offset < 32 ? std::uint32_t{1} << offset : 0;
            candidate.cells[o] = cells;
            candidate.offsets[o] = offsets;
        }
        for (unsigned j = 0; j < context.candidateCount; ++j)
            if (state.SearchCandidates[j] == piece)
                candidate.samePiece = static_cast<std::uint16_t>(candidate.samePiece | 1u << j);
        if (state.PieceState[piece] == PieceFree)
            freeSet |= 1u << i;
    }

    for (unsigned i = 0; i < 128; ++i)
        if (i >= MaskedCells || state.Board[i] != EmptyCell)
            context.start.set(i);
    for (unsigned a = 0; a <= MaskedCells; ++a)
        context.startWindow[a] = context.start.window(a);

    const unsigned base = cell < MaskedCells ? cell : MaskedCells;
    Step(context, depth, base, context.startWindow[base], freeSet);

    if (counters) {
        counters->placements += context.placements;
        counters->completions += context.completions;
    }
}

}  // namespace kilu
