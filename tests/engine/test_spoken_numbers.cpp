// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers in words without Qt, as the web page gives them to a voice (the
// desktop's texts over the same words are checked against its translation
// files on every value text of the reference tables in
// tests/window/test_speech_scans.cpp).
#include "engine/spoken_numbers.h"

#include "number_formats.h"

#include <gtest/gtest.h>

namespace rz {
namespace {

// "4.615", "11.08" and "22.62°" in every language: the separator's word,
// the digits one by one or as one number after their leading zeros, the
// word for degrees in the form of a decimal.
TEST(SpokenNumbers, EveryLanguageItsOwnWords)
{
    const struct {
        Language language;
        const char *height, *segment, *angle;
    } rows[] = {
        {Language::German, "4 Komma 6 1 5", "11 Komma 0 8", "22 Komma 6 2 Grad"},
        {Language::French, "4 virgule 615", "11 virgule 0 8", "22 virgule 62 degrés"},
        {Language::English, "4 point 6 1 5", "11 point 0 8", "22 point 6 2 degrees"},
        {Language::Latin, "4 virgula 6 1 5", "11 virgula 0 8", "22 virgula 6 2 gradus"},
        {Language::Russian, "4 запятая 615", "11 запятая 0 8", "22 запятая 62 градуса"},
        {Language::Dutch, "4 komma 6 1 5", "11 komma 0 8", "22 komma 6 2 graden"},
        {Language::Spanish, "4 coma 615", "11 coma 0 8", "22 coma 62 grados"},
    };
    for (const char32_t separator : {U'.', U','}) {
        const NumberFormat format = test::Format(separator);
        const std::string s(1, static_cast<char>(separator));
        for (const auto& row : rows) {
            SCOPED_TRACE(std::to_string(IndexOf(row.language)) + " " + s);
            EXPECT_EQ(SpokenNumberText(row.language, format, "4" + s + "615"), row.height);
            EXPECT_EQ(SpokenNumberText(row.language, format, "11" + s + "08"), row.segment);
            EXPECT_EQ(SpokenDegreesText(row.language, format, "22" + s + "62"), row.angle);
            EXPECT_EQ(SpokenNumbersText(row.language, format, "h = 4" + s + "615, \xCE\xB1 = 22" + s + "62\xC2\xB0."),
                      std::string("h = ") + row.height + ", \xCE\xB1 = " + row.angle + ".");
        }
    }
}

TEST(SpokenNumbers, WholeDegreesTakeTheirPluralForm)
{
    const NumberFormat point = test::Format(U'.');
    const struct {
        const char* number;
        const char *russian, *french, *english;
    } rows[] = {
        {"0", "0 градусов", "0 degré", "0 degrees"},       {"1", "1 градус", "1 degré", "1 degree"},
        {"2", "2 градуса", "2 degrés", "2 degrees"},       {"5", "5 градусов", "5 degrés", "5 degrees"},
        {"11", "11 градусов", "11 degrés", "11 degrees"},  {"12", "12 градусов", "12 degrés", "12 degrees"},
        {"21", "21 градус", "21 degrés", "21 degrees"}, {"24", "24 градуса", "24 degrés", "24 degrees"},
        {"90", "90 градусов", "90 degrés", "90 degrees"},  {"111", "111 градусов", "111 degrés", "111 degrees"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        EXPECT_EQ(SpokenDegreesText(Language::Russian, point, row.number), row.russian);
        EXPECT_EQ(SpokenDegreesText(Language::French, point, row.number), row.french);
        EXPECT_EQ(SpokenDegreesText(Language::English, point, row.number), row.english);
    }
    // A whole number too long for a count, and an exponent, take the form of two.
    EXPECT_EQ(SpokenDegreesText(Language::Russian, point, "1000001"), "1000001 градуса");
    EXPECT_EQ(SpokenDegreesText(Language::Russian, point, "1E1"), "1 умножить на десять в степени 1 градуса");
}

TEST(SpokenNumbers, ExponentsSignsAndWhatIsNoNumber)
{
    const NumberFormat comma = test::Format(U',');
    EXPECT_EQ(SpokenNumberText(Language::German, comma, "-1,235E4"), "-1 Komma 2 3 5 mal zehn hoch 4");
    EXPECT_EQ(SpokenNumberText(Language::English, comma, "1,2E+17"), "1 point 2 times ten to the power of 17");
    EXPECT_EQ(SpokenNumberText(Language::French, comma, "6,323E-2917"),
              "6 virgule 323 fois dix puissance -2917");
    EXPECT_EQ(SpokenNumberText(Language::French, comma, "5,007"), "5 virgule 0 0 7");
    EXPECT_EQ(SpokenNumberText(Language::German, comma, "40"), "40");
    // Not one number of this format: unchanged.
    for (const char* text : {"4.615", "INF", "abc", "", "5,", ",5", "1,2,3", "5 km"})
        EXPECT_EQ(SpokenNumberText(Language::German, comma, text), text) << text;
    EXPECT_EQ(SpokenDegreesText(Language::German, comma, "NAN"), "NAN\xC2\xB0");
    // The other separator is punctuation, digits in a word are no number,
    // and the Cyrillic letters around a number are left whole.
    EXPECT_EQ(SpokenNumbersText(Language::German, comma, "5.5, 12,5 x2 a5 5a \xD0\xBF" "7,5\xD0\xBF"),
              "5.5, 12 Komma 5 x2 a5 5a \xD0\xBF" "7 Komma 5\xD0\xBF");
}

TEST(SpokenNumbers, OutsideTheLanguagesEnglish)
{
    EXPECT_EQ(SpokenNumberText(static_cast<Language>(9), test::Format(U'.'), "2.4"), "2 point 4");
}

} // namespace
} // namespace rz
