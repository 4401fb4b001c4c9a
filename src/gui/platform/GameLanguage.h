// The language the running game speaks: its own English translation and Qt's Japanese one,
// installed in the application and taken away again.
#pragma once

#include "files/Language.h"

namespace kilu {

// The game's English, compiled from translations/ and embedded in the program.
inline constexpr const char* EnglishTranslation = ":/i18n/kilu_en.qm";

// Makes the application speak `language`. English installs the game's English and takes Qt's
// Japanese away, so Qt's own texts are its English ones; Japanese takes the game's English away and
// installs Qt's Japanese where it is there (InstallQtJapanese). Each translator installed or taken
// away sends every window QEvent::LanguageChange, on which it sets its texts again; translators
// already as `language` wants them stay as they are. False when the English could not be loaded: the game then
// speaks as it did. Needs the application object.
bool UseLanguage(Language language);

// The language last put in use; Japanese before any.
Language CurrentLanguage();

}  // namespace kilu
