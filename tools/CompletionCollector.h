// A search host that hands every completion to a callback and never saves or stops.
#pragma once

#include "model/GameState.h"
#include "solver/SearchHost.h"

#include <cstdint>
#include <functional>

namespace kilu {

class CompletionCollector : public SearchHost {
  public:
    using Sink = std::function<void(const GameState&)>;

    // Keeps a reference to the state the search works on; `sink` sees it at each completion.
    CompletionCollector(const GameState& state, Sink sink);

    void showCompletion() override;
    // SaveCompletion is answered No, GoOn Yes, so the whole tree is walked and nothing reaches a
    // shape file.
    bool ask(SearchQuestion question) override;
    void saveDone(SaveOutcome outcome) override;
    LocalDateTime now() override;

    std::uint64_t completions() const { return m_completions; }

  private:
    const GameState& m_state;
    Sink m_sink;
    std::uint64_t m_completions = 0;
};

// Runs the search on the board as it stands (X must be on it) and passes every completion to
// `sink` in the search's order. A board with no free piece is its own one completion. Returns
// the number of completions; the board is left as the search leaves it.
std::uint64_t EnumerateCompletions(GameState& state, const CompletionCollector::Sink& sink);

}  // namespace kilu
