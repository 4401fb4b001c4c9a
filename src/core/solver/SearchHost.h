// What the search needs of its surroundings at a completion: the screen, the player, the clock.
#pragma once

#include "files/LocalDateTime.h"
#include "files/ShapeFile.h"

#include <cstdint>

namespace kilu {

// The questions the search puts to the player at a completion, in this order.
enum class SearchQuestion : std::uint8_t { SaveCompletion, GoOn };

class SearchHost {
  public:
    virtual ~SearchHost() = default;
    // The board holds a completion: show it as it stands.
    virtual void showCompletion() = 0;
    // A Yes/No question to the player; true for Yes.
    virtual bool ask(SearchQuestion question) = 0;
    // What became of the save the player asked for at this completion (never Declined).
    virtual void saveDone(SaveOutcome outcome) = 0;
    // Local date and time stamped on a saved completion.
    virtual LocalDateTime now() = 0;
};

}  // namespace kilu
