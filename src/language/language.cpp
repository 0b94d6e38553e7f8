// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/language.h"

#include <cstdlib>

namespace rz {

namespace {

// Listed in the order of the enum, because IndexOf(language) is the index into this array.
constexpr std::array<std::string_view, kLanguageCount> kCodes = {"de", "fr", "en", "la",
                                                                 "ru", "nl", "es"};

} // namespace

std::string_view LanguageCode(Language language)
{
    // LanguageAt turns a value outside the enum's seven into the fallback, so the index stays
    // inside kCodes: a Language cast from 9 gives "en".
    return kCodes[static_cast<std::size_t>(IndexOf(LanguageAt(IndexOf(language))))];
}

std::optional<Language> LanguageOfLocale(std::string_view locale)
{
    if (locale.size() < 2)
        return std::nullopt;
    // A longer name must end its language part after two letters, so "de_DE" passes while "deu"
    // does not.
    if (locale.size() > 2 && locale[2] != '_' && locale[2] != '.' && locale[2] != '@')
        return std::nullopt;
    for (Language language : kLanguages) {
        if (locale.substr(0, 2) == kCodes[static_cast<std::size_t>(IndexOf(language))])
            return language;
    }
    return std::nullopt;
}

Language MessageLanguage()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0')
            continue;
        // The first variable with a value settles it, even if it names none of the seven: LC_ALL=C
        // gives English although LANG is de_DE.
        return LanguageOfLocale(value).value_or(kFallbackLanguage);
    }
    return LanguageOfLocale(SystemMessageLocale()).value_or(kFallbackLanguage);
}

} // namespace rz
