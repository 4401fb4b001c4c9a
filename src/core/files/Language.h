// The languages the game speaks, and the codes the settings file and the command line name them by.
#pragma once

#include <optional>
#include <string_view>

namespace kilu {

// Japanese is the game's own language, the one of its source texts; English is a translation.
enum class Language { Japanese, English };

// "ja" or "en".
std::string_view LanguageCode(Language language);

// The language of the code "ja" or "en", exactly; nothing for any other text.
std::optional<Language> LanguageFromCode(std::string_view code);

}  // namespace kilu
