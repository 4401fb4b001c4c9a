// The backtracking search: first empty cell, free pieces in palette order, orientations in order.
#include "solver/Search.h"

#include "files/ShapeFile.h"
#include "solver/SearchWalks.h"
#include "solver/WalledSearch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kilu {
namespace {

// The search walks the same tree in the same order as the algorithm reads, but on bits:
// - the rectangle is one word, bit column * height + row set for a covered cell, so the first
//   empty cell is a count of trailing zeros and a move is its cells' bits shifted to the anchor;
// - every orientation is one move, numbered in the order the search tries them, so the moves
//   that fit at an anchor are one 64-bit mask, taken from its lowest bit up: the moves that stay
//   inside the rectangle there, the free ones, and those leaving the covered cells after the
//   anchor alone, from three tables indexed by those cells eight at a time;
// - these tables depend only on the rectangle and the orientations, so they are built once and
//   kept for the next search, known again by the orientation tables' stamps; the free pieces are
//   a mask over them;
// - the board is read sixteen cells at a time and the rectangle's cells packed into the word in a
//   few fixed steps, with no loop over its columns;
// - a level works out the fitting moves of the level below before going down, and goes down
//   only where there is one;
// - the letters go into Board and PieceState only at a completion, where the host and the shape
//   file look at them, and come out again only when the player goes on;
// - a walk stepped one completion at a time runs in a copy of the levels that stops at each
//   completion, and goes on by entering the levels of that completion's path again, each at its
//   move, the last one past it.

constexpr unsigned MaxMoves = 64;

// Cells 1 .. 24 past an anchor are looked at: the farthest any piece reaches on a board six high.
constexpr unsigned ChunkBits = 8;
constexpr unsigned Chunks = 3;
constexpr unsigned Reach = ChunkBits * Chunks;

// The board indexes the walled search takes as walls, whatever they hold.
constexpr unsigned MaskedCells = 100;

// Board indexes 0 .. 127 are read at once, as two words of bits, bit i of the pair for index i.
constexpr unsigned IndexBits = 128;
static_assert(IndexBits <= BoardSize && MaskedCells <= IndexBits);

// The bits of a word that a mask selects, packed from bit 0 up in their order, in six fixed steps
// worked out from the mask once: step i moves down by 2^i every selected bit whose count of
// unselected bits below it has bit i set.
struct Packing {
    std::uint64_t mask = 0;
    std::array<std::uint64_t, 6> moving{};

    void setMask(std::uint64_t selected)
    {
        mask = selected;
        std::uint64_t m = selected;
        std::uint64_t zerosBelow = ~m << 1;
        for (unsigned i = 0; i < moving.size(); ++i) {
            std::uint64_t odd = zerosBelow ^ zerosBelow << 1;
            for (unsigned shift = 2; shift < 64; shift *= 2)
                odd ^= odd << shift;
            moving[i] = odd & m;
            m = (m ^ moving[i]) | moving[i] >> (1u << i);
            zerosBelow &= ~odd;
        }
    }

    std::uint64_t pack(std::uint64_t x) const
    {
        x &= mask;
        for (unsigned i = 0; i < moving.size(); ++i) {
            const std::uint64_t t = x & moving[i];
            x = (x ^ t) | t >> (1u << i);
        }
        return x;
    }
};

// The highest bit never stands for a cell: a full word still has an empty cell there to point at.
constexpr unsigned TopBit = 63;

// What a completion needs of a move to write it into Board and PieceState.
struct Move {
    Orientation offsets{};
    std::uint8_t letter = 0;
    std::uint8_t piece = 0;
};

// The moves of one rectangle and orientation table, numbered over the pieces in `order`.
struct MoveTables {
    // What the tables were built for.
    std::int16_t width = 0, height = 0, stride = 0;
    OrientTable orient{};
    std::array<std::uint8_t, PieceCount> orientMax{};
    // The stamps of the state's tables these were last found equal to.
    std::uint64_t orientStamp = 0, orientMaxStamp = 0;
    std::array<std::uint8_t, PieceCount> order{};
    unsigned orderLength = 0;
    bool built = false;
    // The moves are those of every piece in palette order (all of them numbered).
    bool everyPiece = false;

    // False when some move is no shape on this board (its cells differ from anchor to anchor).
    bool regular = false;
    std::array<std::uint64_t, PieceCount> pieceMoves{};  // every move of piece p
    std::array<std::uint64_t, MaxMoves> samePiece{};     // every move of the move's piece
    std::array<std::uint64_t, MaxMoves> cells{};         // bit k: the move covers anchor + k
    std::array<Move, MaxMoves> moves{};
    std::array<std::uint64_t, TopBit + 1> inside{};     // [bit]: the moves inside the rectangle there
    std::array<std::uint8_t, TopBit + 1> boardIndex{};  // [bit]: the cell's index in Board
    std::array<std::array<std::uint64_t, 1u << ChunkBits>, Chunks> fits{};
    std::array<bool, MaskedCells> isCell{};                // board index inside the rectangle
    std::array<std::uint64_t, IndexBits / 64> outside{};   // bit i: index i below MaskedCells, not a cell
    std::array<Packing, IndexBits / 64> cellsOfIndexes{};  // the rectangle's cells of each word of indexes
    unsigned lowCells = 0;                                 // the cells among indexes 0 .. 63

    // `after` bit k: the cell k + 1 past the anchor is covered.
    std::uint64_t fitting(unsigned anchor, std::uint64_t after) const
    {
        constexpr std::uint64_t chunk = (1u << ChunkBits) - 1;
        return inside[anchor] & fits[0][after & chunk] & fits[1][after >> ChunkBits & chunk] &
               fits[2][after >> 2 * ChunkBits & chunk];
    }
};

// The cells of a move from `index`, as bits of the word, or 0 when one lies outside the rectangle.
std::uint64_t CellsAt(const MoveTables& tables, unsigned index, const Orientation& offsets)
{
    const auto bitOf = [&](unsigned i) -> int {
        if (i >= MaskedCells || !tables.isCell[i])
            return -1;
        return static_cast<int>(i / tables.stride * tables.height + i % tables.stride);
    };
    std::uint64_t cells = std::uint64_t{1} << bitOf(index);
    for (std::uint8_t offset : offsets) {
        const int bit = bitOf(index + offset);
        if (bit < 0)
            return 0;
        cells |= std::uint64_t{1} << bit;
    }
    return cells;
}

void Build(MoveTables& tables, const GameState& state)
{
    tables.width = state.BoardWidth;
    tables.height = state.BoardHeight;
    tables.stride = state.BoardStride;
    tables.orient = state.Orient.value();
    tables.orientMax = state.OrientMax.value();
    tables.orientStamp = state.Orient.stamp();
    tables.orientMaxStamp = state.OrientMax.stamp();
    tables.built = true;
    tables.regular = false;
    tables.pieceMoves.fill(0);
    tables.inside.fill(0);
    tables.isCell.fill(false);
    for (int c = 0; c < tables.width; ++c)
        for (int r = 0; r < tables.height; ++r) {
            const int index = c * tables.stride + r;
            tables.isCell[index] = true;
            tables.boardIndex[c * tables.height + r] = static_cast<std::uint8_t>(index);
        }
    tables.outside.fill(0);
    std::array<std::uint64_t, IndexBits / 64> isCell{};
    for (unsigned i = 0; i < MaskedCells; ++i)
        (tables.isCell[i] ? isCell : tables.outside)[i / 64] |= std::uint64_t{1} << i % 64;
    for (unsigned word = 0; word < isCell.size(); ++word)
        tables.cellsOfIndexes[word].setMask(isCell[word]);
    tables.lowCells = static_cast<unsigned>(std::popcount(isCell[0]));

    // Numbered as the walled search numbers them: a move with an offset 0 or past 28 is never tried.
    unsigned count = 0;
    for (unsigned k = 0; k < tables.orderLength; ++k) {
        const std::uint8_t piece = tables.order[k];
        const unsigned orientMax = state.OrientMax[piece] < OrientSlots ? state.OrientMax[piece] : OrientSlots - 1;
        std::uint64_t pieceMoves = 0;
        for (unsigned o = 0; o <= orientMax && count < MaxMoves; ++o) {
            const Orientation& offsets = state.Orient[piece][o];
            bool tried = true;
            for (std::uint8_t offset : offsets)
                tried = tried && offset != 0 && offset <= 28;
            if (!tried)
                continue;
            tables.moves[count] = {offsets, static_cast<std::uint8_t>(PieceLetters[piece]), piece};
            tables.cells[count] = 0;
            pieceMoves |= std::uint64_t{1} << count++;
        }
        for (std::uint64_t rest = pieceMoves; rest != 0; rest &= rest - 1)
            tables.samePiece[std::countr_zero(rest)] = pieceMoves;
        tables.pieceMoves[piece] = pieceMoves;
    }

    // Each move's cells past its anchor, the same from every anchor inside the rectangle.
    const unsigned cellCount = static_cast<unsigned>(tables.width * tables.height);
    for (unsigned bit = 0; bit < cellCount; ++bit)
        for (unsigned m = 0; m < count; ++m) {
            const std::uint64_t cells = CellsAt(tables, tables.boardIndex[bit], tables.moves[m].offsets);
            if (cells == 0)
                continue;
            const std::uint64_t past = cells >> bit;
            if (tables.cells[m] == 0)
                tables.cells[m] = past;
            if (tables.cells[m] != past || past >> (Reach + 1) != 0)
                return;
            tables.inside[bit] |= std::uint64_t{1} << m;
        }

    std::array<std::uint64_t, Reach + 1> clear;  // [k]: the moves that leave cell k past the anchor
    clear.fill(~std::uint64_t{0});
    for (unsigned m = 0; m < count; ++m)
        for (std::uint64_t rest = tables.cells[m] & ~std::uint64_t{1}; rest != 0; rest &= rest - 1)
            clear[std::countr_zero(rest)] &= ~(std::uint64_t{1} << m);
    for (unsigned chunk = 0; chunk < Chunks; ++chunk) {
        auto& table = tables.fits[chunk];
        // Each set of covered cells is the one without its lowest, less the moves covering that.
        table[0] = ~std::uint64_t{0};
        for (unsigned v = 1; v < table.size(); ++v)
            table[v] = table[v & (v - 1)] & clear[chunk * ChunkBits + 1 + std::countr_zero(v)];
    }
    tables.regular = true;
}

// True when the tables were built from orientations equal to the state's: by their stamps, or else
// by their values, whose stamps are then taken as the ones to look at next time.
bool SameOrientations(MoveTables& tables, const GameState& state)
{
    if (tables.orientStamp == state.Orient.stamp() && tables.orientMaxStamp == state.OrientMax.stamp())
        return true;
    if (std::memcmp(&tables.orientMax, &state.OrientMax.value(), sizeof tables.orientMax) != 0 ||
        std::memcmp(&tables.orient, &state.Orient.value(), sizeof tables.orient) != 0)
        return false;
    tables.orientStamp = state.Orient.stamp();
    tables.orientMaxStamp = state.OrientMax.stamp();
    return true;
}

// The tables for the state's rectangle and orientations, built unless kept from an earlier search. The moves are
// numbered over every piece in palette order when the candidates come in that order (as prepared), so that one set of
// tables serves every set of free pieces. `prepared`: the candidates are free pieces in ascending order.
// Inside each of its callers, as when it had only Search.
[[gnu::always_inline]] inline const MoveTables& TablesFor(const GameState& state, unsigned candidateCount,
                                                          bool prepared)
{
    // One set for each rectangle, as the game has four; the one built longest ago makes way.
    constexpr unsigned Kept = 4;
    thread_local std::array<MoveTables, Kept> kept;
    thread_local unsigned nextBuilt = 0;
    // The set the last search used, looked at first: with the candidates as prepared and the same
    // rectangle and orientations, the moves are numbered as there.
    thread_local MoveTables* last = nullptr;
    if (last != nullptr && prepared && last->everyPiece && last->width == state.BoardWidth &&
        last->height == state.BoardHeight && last->stride == state.BoardStride && SameOrientations(*last, state))
        return *last;
    // Else one of the others numbered over every piece, as after a search on another rectangle.
    if (prepared)
        for (MoveTables& tables : kept)
            if (tables.everyPiece && tables.width == state.BoardWidth && tables.height == state.BoardHeight &&
                tables.stride == state.BoardStride && SameOrientations(tables, state)) {
                last = &tables;
                return tables;
            }
    std::array<std::uint8_t, PieceCount> order{};
    unsigned length = 0;
    unsigned listed = 0;  // bit p: piece p is in `order`
    bool ascending = true;
    unsigned moveCount = 0;
    for (unsigned i = 0; i < candidateCount; ++i) {
        const std::uint8_t piece = state.SearchCandidates[i];
        if (piece >= PieceCount || (listed >> piece & 1) != 0 || state.PieceState[piece] != PieceFree)
            continue;
        ascending = ascending && (length == 0 || piece > order[length - 1]);
        listed |= 1u << piece;
        order[length++] = piece;
    }
    for (unsigned p = 0; p < PieceCount; ++p)
        moveCount += (state.OrientMax[p] < OrientSlots ? state.OrientMax[p] : OrientSlots - 1) + 1u;
    // Every piece, when all their moves can be numbered; the free candidates only otherwise.
    if (moveCount <= MaxMoves) {
        if (ascending)
            length = 0;
        for (unsigned p = 0; p < PieceCount; ++p)
            if (ascending || (listed >> p & 1) == 0)
                order[length++] = static_cast<std::uint8_t>(p);
    }

    for (MoveTables& tables : kept)
        if (tables.built && tables.width == state.BoardWidth && tables.height == state.BoardHeight &&
            tables.stride == state.BoardStride && tables.orderLength == length &&
            std::memcmp(&tables.order, &order, sizeof order) == 0 && SameOrientations(tables, state)) {
            last = &tables;
            return tables;
        }
    MoveTables& tables = kept[nextBuilt];
    nextBuilt = (nextBuilt + 1) % Kept;
    tables.order = order;
    tables.orderLength = length;
    tables.everyPiece = moveCount <= MaxMoves && ascending;
    Build(tables, state);
    last = &tables;
    return tables;
}

// One level of the search: the moves still to try at its anchor on the covered cells `covered`.
// Left uninitialised: a frame is written before it is read.
struct Frame {
    unsigned anchor;
    unsigned move;  // the move on the board while the deeper levels run
};

struct SearchContext {
    SearchContext(GameState& searched, SearchHost* searchHost, const MoveTables& moveTables)
        : state(searched), host(searchHost), tables(moveTables)
    {
    }
    GameState& state;
    SearchHost* host;  // none for a stepped walk
    const MoveTables& tables;
    std::uint64_t placements = 0;
    std::uint64_t completions = 0;
    Frame* path = nullptr;  // the walk's levels, for a completion to write
    unsigned levels = 0;
    // The rectangle's part of Board (every cell a move covers) and PieceState as the search began,
    // kept at the first completion to put back after each one.
    bool kept = false;
    std::array<std::uint8_t, MaskedCells> board;
    std::array<std::uint8_t, PieceCount> pieces;
    // A stepped walk stops at its next completion and leaves its path here, for the caller to go
    // on from.
    CompletionPath* stepped = nullptr;
};

// Writes the moves of `levels` frames into Board with their letters, their pieces into
// PieceState as used.
void WriteMoves(SearchContext& context, const Frame* frames, unsigned levels)
{
    GameState& state = context.state;
    for (unsigned level = 0; level < levels; ++level) {
        const Move& move = context.tables.moves[frames[level].move];
        const std::uint8_t code = move.letter;
        std::uint8_t* board = state.Board.data() + context.tables.boardIndex[frames[level].anchor];
        static_assert(std::tuple_size_v<Orientation> == 4);
        board[0] = code;
        board[move.offsets[0]] = code;
        board[move.offsets[1]] = code;
        board[move.offsets[2]] = code;
        board[move.offsets[3]] = code;
        state.PieceState[move.piece] = PieceUsed;
    }
}

// Every candidate is down: the board gets the letters of the path, the player sees and judges it.
// True when the player stops, which leaves the completion on the board; on going on the board and
// the pieces are again as at the start, as the search takes them.
[[gnu::noinline]] bool Completion(SearchContext& context, const Frame* frames, unsigned levels)
{
    GameState& state = context.state;
    if (!context.kept) {
        std::memcpy(context.board.data(), state.Board.data(), context.board.size());
        context.pieces = state.PieceState;
        context.kept = true;
    }
    WriteMoves(context, frames, levels);
    ++context.completions;
    OfferCompletion(state, *context.host);
    if (state.SearchStop)
        return true;
    // The moves covered empty cells and took free pieces: the start puts back both.
    std::memcpy(state.Board.data(), context.board.data(), context.board.size());
    state.PieceState = context.pieces;
    return false;
}

// A completion of a stepped walk: the board gets the letters of the path, which the caller goes on
// from, and the walk stops. The caller puts the start back itself.
[[gnu::noinline]] bool StepCompletion(SearchContext& context, const Frame* frames, unsigned levels)
{
    WriteMoves(context, frames, levels);
    ++context.completions;
    context.stepped->levels = static_cast<std::uint8_t>(levels);
    for (unsigned level = 0; level < levels; ++level)
        context.stepped->moves[level] = static_cast<std::uint8_t>(frames[level].move);
    return true;
}

// The first empty cell of `covered` (TopBit when there is none) and the moves that fit there.
inline std::uint64_t FittingAtFirstEmpty(const MoveTables& tables, std::uint64_t covered, unsigned& anchor)
{
    anchor = static_cast<unsigned>(std::countr_zero(~covered | std::uint64_t{1} << TopBit));
    return tables.fitting(anchor, covered >> anchor >> 1);
}

// From three pieces to go up, where a level has many moves and few of them leave the level below
// a move, a level works out every child first and goes down only into those with one; nearer the
// end it goes down as it finds them, which costs less where there are few children to look at.
// A search of few pieces (a board nearly full) goes down as it finds its children at every level.
constexpr unsigned EagerFrom = 3;
constexpr unsigned EagerSearchFrom = 5;

// Search(depth, cell) with one function per level, `Remaining` the pieces still to go down with
// this level's: the level's moves, board and free pieces stay in registers, and the last level,
// where every move completes the board, is a loop of its own. `step` is this level's entry in the
// path a completion writes; the walk never goes deeper than PaletteCount levels.
template <unsigned Remaining, bool Eager>
bool Level(SearchContext& context, Frame* step, std::uint64_t untried, std::uint64_t covered, std::uint64_t free,
           unsigned anchor);

// The last two levels go into the one above, so that their many short calls cost no call.
constexpr unsigned InlineUpTo = 2;

template <unsigned Remaining, bool Eager, bool Stepped>
[[gnu::always_inline]] inline bool LevelBody(SearchContext& context, Frame* step, std::uint64_t untried,
                                             std::uint64_t covered, std::uint64_t free, unsigned anchor);

// Level for a walk stepped one completion at a time, which runs in a copy of its own (`Stepped`
// below) that stops at each completion: every level of Search's walk keeps its one caller and
// goes into it where the compiler finds that pays, as it does with no copy beside it. The copy's
// levels stay calls.
template <unsigned Remaining, bool Eager>
[[gnu::noinline]] bool SteppedLevel(SearchContext& context, Frame* step, std::uint64_t untried, std::uint64_t covered,
                                    std::uint64_t free, unsigned anchor);

template <unsigned Remaining, bool Eager, bool Stepped>
[[gnu::always_inline]] inline bool Child(SearchContext& context, Frame* step, std::uint64_t untried,
                                         std::uint64_t covered, std::uint64_t free, unsigned anchor)
{
    if constexpr (Remaining <= InlineUpTo)
        return LevelBody<Remaining, Eager, Stepped>(context, step, untried, covered, free, anchor);
    else if constexpr (Stepped)
        return SteppedLevel<Remaining, Eager>(context, step, untried, covered, free, anchor);
    else
        return Level<Remaining, Eager>(context, step, untried, covered, free, anchor);
}

template <unsigned Remaining, bool Eager>
bool Level(SearchContext& context, Frame* step, std::uint64_t untried, std::uint64_t covered, std::uint64_t free,
           unsigned anchor)
{
    return LevelBody<Remaining, Eager, false>(context, step, untried, covered, free, anchor);
}

template <unsigned Remaining, bool Eager>
bool SteppedLevel(SearchContext& context, Frame* step, std::uint64_t untried, std::uint64_t covered, std::uint64_t free,
                  unsigned anchor)
{
    return LevelBody<Remaining, Eager, true>(context, step, untried, covered, free, anchor);
}

template <unsigned Remaining, bool Eager, bool Stepped>
inline bool LevelBody(SearchContext& context, Frame* step, std::uint64_t untried, std::uint64_t covered,
                      std::uint64_t free, unsigned anchor)
{
    const MoveTables& tables = context.tables;
    step->anchor = anchor;
    std::uint64_t placements = 0;
    bool stopped = false;
    if constexpr (Remaining == 1) {
        do {
            step->move = static_cast<unsigned>(std::countr_zero(untried));
            untried &= untried - 1;
            ++placements;
            if constexpr (Stepped)
                stopped = StepCompletion(context, context.path, context.levels);
            else
                stopped = Completion(context, context.path, context.levels);
        } while (untried != 0 && !stopped);
    } else if constexpr (!Eager || Remaining < EagerFrom) {
        do {
            const auto move = static_cast<unsigned>(std::countr_zero(untried));
            untried &= untried - 1;
            ++placements;
            const std::uint64_t below = covered | tables.cells[move] << anchor;
            const std::uint64_t freeBelow = free & ~tables.samePiece[move];
            unsigned anchorBelow;
            const std::uint64_t fitting = FittingAtFirstEmpty(tables, below, anchorBelow) & freeBelow;
            if (fitting == 0)
                continue;  // the level below would try nothing
            step->move = move;
            stopped = Child<Remaining - 1, Eager, Stepped>(context, step + 1, fitting, below, freeBelow, anchorBelow);
        } while (untried != 0 && !stopped);
    } else {
        // Every move's fitting moves below first, kept only where there is one, so that the
        // loop that goes down is over the children that have a move.
        std::array<std::uint64_t, MaxMoves> childFitting;
        std::array<std::uint8_t, MaxMoves> childMove;
        const std::uint64_t tried = untried;
        unsigned children = 0;
        do {
            const auto move = static_cast<unsigned>(std::countr_zero(untried));
            untried &= untried - 1;
            ++placements;
            const std::uint64_t below = covered | tables.cells[move] << anchor;
            unsigned anchorBelow;
            const std::uint64_t fitting =
                FittingAtFirstEmpty(tables, below, anchorBelow) & free & ~tables.samePiece[move];
            childFitting[children] = fitting;
            childMove[children] = static_cast<std::uint8_t>(move);
            children += fitting != 0;
        } while (untried != 0);
        for (unsigned child = 0; child < children; ++child) {
            const unsigned move = childMove[child];
            const std::uint64_t below = covered | tables.cells[move] << anchor;
            const auto anchorBelow = static_cast<unsigned>(std::countr_zero(~below));
            step->move = move;
            if (Child<Remaining - 1, Eager, Stepped>(context, step + 1, childFitting[child], below,
                                                     free & ~tables.samePiece[move], anchorBelow)) [[unlikely]] {
                // The moves after the stopping one were never put down.
                placements = static_cast<std::uint64_t>(std::popcount(tried & ((std::uint64_t{2} << move) - 1)));
                stopped = true;
                break;
            }
        }
    }
    context.placements += placements;
    return stopped;
}

// Enters a level again along the path of the completion a stepped walk stopped at: the level's
// move there (in `step`, as the path was left) goes down again into the levels below, which are
// entered the same way, and the level then tries the moves after it as it would have. The moves
// of the path were counted as placed when they were put down first.
template <unsigned Remaining, bool Eager>
[[gnu::noinline, gnu::cold]] bool ResumeLevel(SearchContext& context, Frame* step, std::uint64_t untried,
                                              std::uint64_t covered, std::uint64_t free, unsigned anchor)
{
    const MoveTables& tables = context.tables;
    const unsigned move = step->move;
    step->anchor = anchor;
    if constexpr (Remaining > 1) {
        const std::uint64_t below = covered | tables.cells[move] << anchor;
        const std::uint64_t freeBelow = free & ~tables.samePiece[move];
        unsigned anchorBelow;
        const std::uint64_t fitting = FittingAtFirstEmpty(tables, below, anchorBelow) & freeBelow;
        if (ResumeLevel<Remaining - 1, Eager>(context, step + 1, fitting, below, freeBelow, anchorBelow))
            return true;
    }
    // Past the move (none past the highest, where 2 << 63 wraps to 0).
    const std::uint64_t later = untried & ~((std::uint64_t{2} << move) - 1);
    return later != 0 && SteppedLevel<Remaining, Eager>(context, step, later, covered, free, anchor);
}

// The top level of a walk of `levels` levels: Search's, a stepped one's from the start, or a
// stepped one's entered again along the path in context.path.
enum class WalkKind : std::uint8_t { Search, Stepped, Resumed };

template <WalkKind Kind, unsigned... Remaining>
void WalkLevels(SearchContext& context, unsigned levels, std::uint64_t untried, std::uint64_t covered,
                std::uint64_t free, unsigned anchor, std::integer_sequence<unsigned, Remaining...>)
{
    const auto enter = [&]<unsigned Levels, bool Eager>() {
        if constexpr (Kind == WalkKind::Search)
            Level<Levels, Eager>(context, context.path, untried, covered, free, anchor);
        else if constexpr (Kind == WalkKind::Stepped)
            SteppedLevel<Levels, Eager>(context, context.path, untried, covered, free, anchor);
        else
            ResumeLevel<Levels, Eager>(context, context.path, untried, covered, free, anchor);
    };
    (void)((levels == Remaining + 1 &&
            (Remaining + 1 >= EagerSearchFrom ? enter.template operator()<Remaining + 1, true>()
                                              : enter.template operator()<Remaining + 1, false>(),
             true)) ||
           ...);
}

void Walk(SearchContext& context, unsigned levels, std::uint64_t covered, std::uint64_t free)
{
    std::array<Frame, PaletteCount> frames;
    context.path = frames.data();
    context.levels = levels;
    unsigned anchor;
    const std::uint64_t untried = FittingAtFirstEmpty(context.tables, covered, anchor) & free;
    if (untried == 0 || levels == 0 || levels > PaletteCount)
        return;
    WalkLevels<WalkKind::Search>(context, levels, untried, covered, free, anchor,
                                 std::make_integer_sequence<unsigned, PaletteCount>{});
}

// Walk stepped: it stops at its first completion or, with `resume`, at the next one after the
// completion of context.stepped, and leaves that completion's path there.
[[gnu::noinline]] void SteppedWalk(SearchContext& context, unsigned levels, std::uint64_t covered, std::uint64_t free,
                                   bool resume)
{
    std::array<Frame, PaletteCount> frames;
    context.path = frames.data();
    context.levels = levels;
    unsigned anchor;
    const std::uint64_t untried = FittingAtFirstEmpty(context.tables, covered, anchor) & free;
    if (untried == 0 || levels == 0 || levels > PaletteCount)
        return;
    constexpr auto everyLength = std::make_integer_sequence<unsigned, PaletteCount>{};
    if (!resume) {
        WalkLevels<WalkKind::Stepped>(context, levels, untried, covered, free, anchor, everyLength);
        return;
    }
    for (unsigned level = 0; level < levels; ++level)
        frames[level].move = context.stepped->moves[level];
    WalkLevels<WalkKind::Resumed>(context, levels, untried, covered, free, anchor, everyLength);
}

// Bit i (of the pair of words) set where board index i holds EmptyCell, for indexes 0 .. 127.
inline std::array<std::uint64_t, 2> EmptyIndexes(const std::uint8_t* board)
{
    std::array<std::uint64_t, 2> empty{};
#if defined(__SSE2__)
    const __m128i emptyCells = _mm_set1_epi8(static_cast<char>(EmptyCell));
    for (unsigned block = 0; block < IndexBits / 16; ++block) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(board + 16 * block));
        const auto bits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, emptyCells)));
        empty[block / 4] |= static_cast<std::uint64_t>(bits) << (block % 4 * 16);
    }
#else
    constexpr std::uint64_t highBits = 0x8080808080808080;
    constexpr std::uint64_t low = ~highBits;
    for (unsigned block = 0; block < IndexBits / 8; ++block) {
        std::uint64_t word;
        std::memcpy(&word, board + 8 * block, sizeof word);
        if constexpr (std::endian::native == std::endian::big)
            word = __builtin_bswap64(word);
        const std::uint64_t x = word ^ 0x0101010101010101 * EmptyCell;
        const std::uint64_t emptyHigh = ~(((x & low) + low) | x) & highBits;
        // Byte k's high bit as bit k.
        const std::uint64_t bits = (emptyHigh >> 7) * 0x0102040810204080 >> 56;
        empty[block / 8] |= bits << (block % 8 * 8);
    }
#endif
    return empty;
}

// Searches on the compact board, Refused when the board is not one it takes (an empty cell outside
// the rectangle, a rectangle of more cells than the word holds, moves that are no shapes), with
// nothing done. `Stepped` (no host), the walk stops at its next completion, from the start or,
// with `resume`, from the completion of `path`; Search and the stepped search each have a copy.
template <bool Stepped>
WalkEnd CompactSearch(GameState& state, SearchHost* host, unsigned candidateCount, unsigned depth, unsigned cell,
                      SearchCounters* counters, CompletionPath* path = nullptr, bool resume = false)
{
    if (state.BoardHeight < 1 || state.BoardWidth < 1 || state.BoardStride <= state.BoardHeight ||
        state.BoardWidth * state.BoardStride > static_cast<int>(MaskedCells) ||
        state.BoardWidth * state.BoardHeight > static_cast<int>(TopBit))
        return WalkEnd::Refused;
    unsigned listed = 0;  // bit p: piece p a free candidate
    bool prepared = true;
    for (unsigned i = 0; i < candidateCount; ++i) {
        const std::uint8_t piece = state.SearchCandidates[i];
        const bool free = piece < PieceCount && state.PieceState[piece] == PieceFree;
        prepared = prepared && free && (i == 0 || piece > state.SearchCandidates[i - 1]);
        listed |= static_cast<unsigned>(free) << (piece & 31);
    }
    const MoveTables& tables = TablesFor(state, candidateCount, prepared);
    if (!tables.regular)
        return WalkEnd::Refused;

    const std::array<std::uint64_t, 2> empty = EmptyIndexes(state.Board.data());
    if (((empty[0] & tables.outside[0]) | (empty[1] & tables.outside[1])) != 0)
        return WalkEnd::Refused;
    // Covered: every cell not empty, every cell before `cell` (the search never goes back there),
    // and the bits past the rectangle.
    const std::uint64_t beforeLow = cell >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << cell) - 1;
    const std::uint64_t beforeHigh = cell >= 128  ? ~std::uint64_t{0}
                                     : cell <= 64 ? 0
                                                  : (std::uint64_t{1} << (cell - 64)) - 1;
    const unsigned cellCount = static_cast<unsigned>(state.BoardWidth * state.BoardHeight);
    const std::uint64_t covered = ~std::uint64_t{0} << cellCount |
                                  tables.cellsOfIndexes[0].pack(~empty[0] | beforeLow) |
                                  tables.cellsOfIndexes[1].pack(~empty[1] | beforeHigh) << tables.lowCells;

    std::uint64_t free = 0;
    for (unsigned rest = listed; rest != 0; rest &= rest - 1)
        free |= tables.pieceMoves[static_cast<unsigned>(std::countr_zero(rest))];

    SearchContext context(state, host, tables);
    if constexpr (Stepped) {
        context.stepped = path;
        SteppedWalk(context, candidateCount - depth, covered, free, resume);
    } else {
        Walk(context, candidateCount - depth, covered, free);
    }
    if (counters) {
        counters->placements += context.placements;
        counters->completions += context.completions;
    }
    return Stepped && context.completions != 0 ? WalkEnd::AtCompletion : WalkEnd::Finished;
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
    const unsigned candidateCount = state.LastCandidate + 1u;
    if (depth >= candidateCount || state.SearchStop ||
        CompactSearch<false>(state, &host, candidateCount, depth, cell, counters) == WalkEnd::Refused)
        WalledSearch(state, host, depth, cell, counters);
}

WalkEnd CompactWalkTo(GameState& state, CompletionPath& path, bool resume, std::uint8_t depth, std::uint8_t cell,
                      SearchCounters* counters)
{
    return CompactSearch<true>(state, nullptr, state.LastCandidate + 1u, depth, cell, counters, &path, resume);
}

}  // namespace kilu
