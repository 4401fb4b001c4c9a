// What the search needs of its surroundings at a completion: the screen, the player, the clock.
#pragma once

#include "files/LocalDateTime.h"

#include <string_view>

namespace kilu {

class SearchHost {
public:
    virtual ~SearchHost() = default;
    // Draws the board as it stands (the completion just found).
    virtual void paintBoard() = 0;
    // A Yes/No question with the information icon; true for Yes.
    virtual bool askYesNo(std::string_view question) = 0;
    // Replaces the message panel's text (UTF-8; empty clears it).
    virtual void setPanelText(std::string_view text) = 0;
    // Local date and time stamped on a saved completion.
    virtual LocalDateTime now() = 0;
};

}  // namespace kilu
