// A text of the game for the message panel, handed to the window to translate and fill.
#pragma once

#include <string>
#include <string_view>

namespace kilu {

// The Japanese source text (UTF-8) of a text the game shows, with the translation context it is
// marked under (KILU_TRANSLATE_NOOP), so that the window can show it in the player's language.
// A "%1" in the source stands for `argument` and a "%2" for `secondArgument`, filled in after the
// translation. An empty source is no text: the panel is cleared.
struct GameText {
    std::string_view context;
    std::string_view source;
    std::string argument;
    std::string secondArgument{};

    bool empty() const { return source.empty(); }
    bool operator==(const GameText&) const = default;
    // The text as it reads untranslated: the source with its "%1" and "%2" filled.
    std::string japanese() const
    {
        std::string text(source);
        if (const std::size_t at = text.find("%1"); at != std::string::npos)
            text.replace(at, 2, argument);
        if (const std::size_t at = text.find("%2"); at != std::string::npos)
            text.replace(at, 2, secondArgument);
        return text;
    }
};

}  // namespace kilu
