// The language codes.
#include "files/Language.h"

namespace kilu {

// Translates between languages and their codes; matching is case-sensitive, so "JA" gives nothing.
std::string_view LanguageCode(Language language)
{
    return language == Language::English ? "en" : "ja";
}

std::optional<Language> LanguageFromCode(std::string_view code)
{
    if (code == "ja")
        return Language::Japanese;
    if (code == "en")
        return Language::English;
    return std::nullopt;
}

}  // namespace kilu
