// Search host of the command-line tool: completions go to a callback.
#include "tools/CompletionCollector.h"

#include "solver/Search.h"

#include <utility>

namespace kilu {

CompletionCollector::CompletionCollector(const GameState& state, Sink sink) : m_state(state), m_sink(std::move(sink)) {}

void CompletionCollector::showCompletion()
{
    ++m_completions;
    m_sink(m_state);
}

bool CompletionCollector::ask(SearchQuestion question)
{
    return question == SearchQuestion::GoOn;
}

void CompletionCollector::saveDone(SaveOutcome) {}

LocalDateTime CompletionCollector::now()
{
    return {};
}

std::uint64_t EnumerateCompletions(GameState& state, const CompletionCollector::Sink& sink)
{
    bool anyFree = false;
    for (int piece = 0; piece < PaletteCount; ++piece)
        anyFree = anyFree || state.PieceState[piece] == PieceFree;
    if (!anyFree) {
        // The search needs at least one candidate; a full board needs no search.
        sink(state);
        return 1;
    }
    CompletionCollector host(state, sink);
    PrepareCandidates(state);
    state.SearchStop = false;
    Search(state, host, 0, 0);
    return host.completions();
}

}  // namespace kilu
