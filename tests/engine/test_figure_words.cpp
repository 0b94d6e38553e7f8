// SPDX-License-Identifier: GPL-3.0-or-later
// The figure in words without Qt, as the web page gets them (the desktop's
// texts over the same words are checked against its translation files in
// tests/window/test_accessibility_texts.cpp).
#include "engine/figure_words.h"

#include <gtest/gtest.h>

namespace rz {
namespace {

// The order is leg a, leg b, hypotenuse c, height h, then p and q. For legs 3 and 4: h = 3·4/5 =
// 2.4, p = 9/5 = 1.8 and q = 16/5 = 3.2.
const FigureWordNumbers kLegs34{"3", "4", "5", "2.4", "1.8", "3.2"};
constexpr int kGerman = 0, kEnglish = 2, kRussian = 4;

TEST(FigureWords, EnglishInBothViews)
{
    // The last argument picks the view: false for the squares over the sides, true for the divided
    // square over the hypotenuse.
    const FigureWords squares = DescribeFigureWords(kEnglish, kLegs34, false);
    EXPECT_EQ(squares.name, "Right triangle with legs 3 and 4 and hypotenuse 5, squares over the three sides");
    EXPECT_EQ(squares.description,
              "The right angle is at the top, at C. The hypotenuse AB = 5 lies level below it. A red square stands "
              "over leg a = 3, a green one over leg b = 4 and a blue one below the hypotenuse. The height h = 2.4 "
              "runs from C down through the square and divides the hypotenuse into q = 3.2 next to A and p = 1.8 "
              "next to B. The Thales semicircle over AB passes through C.");
    const FigureWords theorem = DescribeFigureWords(kEnglish, kLegs34, true);
    EXPECT_EQ(theorem.name, "Right triangle with legs 3 and 4 and hypotenuse 5, the square over the hypotenuse "
                            "divided into the rectangles c\u00b7p and c\u00b7q");
    // Only this part is compared, so other wording in this description can change without failing
    // here.
    EXPECT_NE(theorem.description.find("the red rectangle c\u00b7p, as large as the square over a"), std::string::npos);
}

TEST(FigureWords, NumberTextsAreNeverReadAsMarkers)
{
    // Each value looks like a marker itself. Were inserted text scanned again, the "%2" given for
    // leg a could be replaced by leg b's text.
    const FigureWords words = DescribeFigureWords(kEnglish, {"%2", "%3", "1E17", "%1", "%%", "%6"}, false);
    EXPECT_EQ(words.name, "Right triangle with legs %2 and %3 and hypotenuse 1E17, squares over the three sides");
    EXPECT_NE(words.description.find("h = %1"), std::string::npos);
    // The sentence names q before p, the reverse of the field order, and "%%" must not shrink to a
    // single percent sign.
    EXPECT_NE(words.description.find("q = %6 next to A and p = %% next to B"), std::string::npos);
}

TEST(FigureWords, EveryLanguageItsOwnWordsAndEnglishOutsideTheChoice)
{
    EXPECT_EQ(DescribeNoFigureWords(kGerman, false), (FigureWords{"Keine Abbildung", ""}));
    EXPECT_EQ(DescribeNoFigureWords(kRussian, true).description, "Нет рисунка. Последнее вычисление не удалось.");
    // Compares each pair of the seven languages once, 21 in all, so one that repeats another's
    // description fails.
    for (int language = 0; language < 7; ++language)
        for (int other = language + 1; other < 7; ++other)
            EXPECT_NE(DescribeFigureWords(language, kLegs34, true).description,
                      DescribeFigureWords(other, kLegs34, true).description)
                << language << " and " << other;
    // -1 and 7 lie just outside the valid indices 0 to 6.
    for (int outside : {-1, 7, 100})
        EXPECT_EQ(DescribeFigureWords(outside, kLegs34, false), DescribeFigureWords(kEnglish, kLegs34, false));
    // After a failure the description repeats the name and adds the reason; without one it stays
    // empty.
    EXPECT_EQ(DescribeNoFigureWords(kEnglish, true),
              (FigureWords{"No figure", "No figure. The last calculation failed."}));
}

} // namespace
} // namespace rz
