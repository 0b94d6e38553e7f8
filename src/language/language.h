// SPDX-License-Identifier: GPL-3.0-or-later
// The seven languages of the interface, in the order of the language list
// (its ItemIndex), and the rule that picks one for messages from the locale.
// Free of Qt: the command line and the start-up checks use it before Qt runs.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace rz {

enum class Language : int { German, French, English, Latin, Russian, Dutch, Spanish };

inline constexpr int kLanguageCount = 7;

// Where a language is asked for that is none of the seven (an index out of
// range, a locale of another language): English.
inline constexpr Language kFallbackLanguage = Language::English;

// The language at `index` of the language list; the fallback out of range.
constexpr Language LanguageAt(int index)
{
    return index >= 0 && index < kLanguageCount ? static_cast<Language>(index) : kFallbackLanguage;
}

constexpr int IndexOf(Language language)
{
    return static_cast<int>(language);
}

// The ISO 639-1 code: "de", "fr", "en", "la", "ru", "nl", "es".
std::string_view LanguageCode(Language language);

// The language a locale name ("de_DE.UTF-8", "ru", "nl_BE@euro") names by its
// first two letters; nothing for "C", "POSIX" and other languages.
std::optional<Language> LanguageOfLocale(std::string_view locale);

// The language of messages: the first of LC_ALL, LC_MESSAGES and LANG that is
// set and not empty decides; where none is set, the system's own choice
// (SystemMessageLocale); the fallback where that names none of the seven or
// there is none.
Language MessageLanguage();

// The locale the system gives the user's messages when no variable names one,
// as "ll_CC": on Windows the user's display language; empty on Linux, where
// the variables are the system's way. language_linux.cpp or
// language_windows.cpp, as the build picks.
std::string SystemMessageLocale();

// Every language, in list order.
inline constexpr std::array<Language, kLanguageCount> kLanguages = {
    Language::German, Language::French, Language::English, Language::Latin,
    Language::Russian, Language::Dutch, Language::Spanish};

} // namespace rz
