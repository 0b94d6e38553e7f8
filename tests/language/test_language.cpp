// SPDX-License-Identifier: GPL-3.0-or-later
// The seven languages and the rule that picks one for messages: free of Qt,
// so the Windows build runs it too.
#include "language/language.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

namespace rz {
namespace {

// Sets `name` to `value`, or removes it for nullptr.
void SetVariable(const char* name, const char* value)
{
#ifdef _WIN32
    _putenv_s(name, value != nullptr ? value : "");  // "" removes it
#else
    if (value == nullptr)
        unsetenv(name);
    else
        setenv(name, value, 1);
#endif
}

// Puts the locale variables back as they were when the test ends.
class LocaleVariablesGuard {
public:
    LocaleVariablesGuard()
    {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            const char* value = std::getenv(kNames[i]);
            saved_[i] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
        }
    }
    ~LocaleVariablesGuard()
    {
        for (std::size_t i = 0; i < kNames.size(); ++i)
            SetVariable(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }
    LocaleVariablesGuard(const LocaleVariablesGuard&) = delete;
    LocaleVariablesGuard& operator=(const LocaleVariablesGuard&) = delete;

private:
    static constexpr std::array<const char*, 3> kNames = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::array<std::optional<std::string>, 3> saved_;
};

TEST(Language, LocaleNamesByTheirFirstTwoLetters)
{
    struct Case {
        const char* locale;
        int language;  // -1: none of the seven
    };
    const Case cases[] = {
        {"de_DE.UTF-8", 0}, {"de", 0},          {"fr_CA", 1},   {"en_US.ISO-8859-1", 2},
        {"la", 3},          {"ru_RU.KOI8-R", 4}, {"nl_BE@euro", 5}, {"es_MX.UTF-8", 6},
        {"C", -1},          {"POSIX", -1},       {"C.UTF-8", -1}, {"it_IT.UTF-8", -1},
        {"deu", -1},        {"d", -1},           {"", -1},        {"DE_de", -1},
        {"de-DE", -1},      {"en_", 2},
    };
    for (const Case& c : cases) {
        const std::optional<Language> language = LanguageOfLocale(c.locale);
        if (c.language < 0)
            EXPECT_FALSE(language.has_value()) << c.locale;
        else
            EXPECT_EQ(language.value_or(Language::English), LanguageAt(c.language)) << c.locale;
    }
}

TEST(Language, IndexCodeAndFallback)
{
    const char* codes[] = {"de", "fr", "en", "la", "ru", "nl", "es"};
    for (int i = 0; i < kLanguageCount; ++i) {
        EXPECT_EQ(IndexOf(LanguageAt(i)), i);
        EXPECT_EQ(LanguageCode(LanguageAt(i)), codes[i]);
        EXPECT_EQ(IndexOf(kLanguages[static_cast<std::size_t>(i)]), i);
    }
    for (int outside : {-1, 7, 1000})
        EXPECT_EQ(LanguageAt(outside), Language::English) << outside;
}

TEST(Language, FirstSetVariableDecides)
{
    const LocaleVariablesGuard guard;
    struct Env {
        const char *all, *messages, *lang;
        Language language;
    };
    const Env envs[] = {
        {"", "", "fr_CA.UTF-8", Language::French},
        {"", "nl_BE", "de_DE.UTF-8", Language::Dutch},
        {"ru_RU.UTF-8", "es_ES", "de_DE", Language::Russian},
        {"", "", "la", Language::Latin},
        // A variable that is set decides even when it names another language.
        {"", "", "C.UTF-8", Language::English},
        {"", "it_IT", "de_DE", Language::English},
    };
    for (const Env& e : envs) {
        SetVariable("LC_ALL", e.all);
        SetVariable("LC_MESSAGES", e.messages);
        SetVariable("LANG", e.lang);
        EXPECT_EQ(MessageLanguage(), e.language) << e.all << "/" << e.messages << "/" << e.lang;
    }
    // None set: the system's own choice, which names one of the seven or
    // none (English).
    SetVariable("LC_ALL", nullptr);
    SetVariable("LC_MESSAGES", nullptr);
    SetVariable("LANG", nullptr);
    EXPECT_EQ(MessageLanguage(), LanguageOfLocale(SystemMessageLocale()).value_or(Language::English));
}

TEST(Language, SystemLocaleHasTheVariablesShape)
{
    // Empty, or "ll" with an optional "_CC" part: the form the rule reads.
    const std::string locale = SystemMessageLocale();
    if (locale.empty())
        GTEST_SKIP() << "the system names no message locale of its own";
    ASSERT_GE(locale.size(), 2u);
    EXPECT_TRUE(locale.size() == 2 || locale[2] == '_') << locale;
    EXPECT_EQ(locale.find('-'), std::string::npos) << locale;
}

} // namespace
} // namespace rz
