// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own texts for assistive technology: the figure's name and
// description in both views and every language, "no figure", the arrows.
#include "language/display_font_text.h"
#include "language/figure_description.h"
#include "language/text_table.h"
#include "language/translations.h"
#include "language/windows1252.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>

#include <string>

namespace rz {
namespace {

const FigureNumbers kNumbers34{"3", "4", "5", "2.4", "1.8", "3.2"};

// The translation of an "Accessibility" text with the numbers put in by
// plain replacement, independently of the way the code fills them in.
QString Filled(Language language, const char* source, const QStringList& numbers)
{
    QString text = Translate(language, "Accessibility", source);
    for (qsizetype i = numbers.size(); i > 0; --i)
        text.replace(QStringLiteral("%") + QString::number(i), numbers[i - 1]);
    return text;
}

// The names for legs 3 and 4, what a screen reader says first about the
// figure: each language's translation with the legs and the hypotenuse, the
// two views different.
TEST(FigureText, NamesInBothViewsAndEveryLanguage)
{
    const QStringList legsAndHypotenuse{"3", "4", "5"};
    for (const Language language : kLanguages) {
        SCOPED_TRACE(LanguageCode(language));
        const QString pythagoras = DescribeFigure(language, kNumbers34, false).name;
        const QString legTheorem = DescribeFigure(language, kNumbers34, true).name;
        EXPECT_EQ(pythagoras,
                  Filled(language, "Right triangle with legs %1 and %2 and hypotenuse %3, squares over the three sides",
                         legsAndHypotenuse));
        EXPECT_EQ(legTheorem, Filled(language,
                                     "Right triangle with legs %1 and %2 and hypotenuse %3, the square over the "
                                     "hypotenuse divided into the rectangles c·p and c·q",
                                     legsAndHypotenuse));
        EXPECT_NE(pythagoras, legTheorem);
        // Both views name the same triangle: the same words before the view.
        const qsizetype common = std::mismatch(pythagoras.begin(), pythagoras.end(), legTheorem.begin()).first -
                                 pythagoras.begin();
        EXPECT_GE(pythagoras.left(common).count(u'5'), 1) << pythagoras.toStdString();
    }
    EXPECT_EQ(DescribeFigure(Language::English, kNumbers34, false).name,
              "Right triangle with legs 3 and 4 and hypotenuse 5, squares over the three sides");
}

TEST(FigureText, EnglishDescriptionsInFull)
{
    EXPECT_EQ(DescribeFigure(Language::English, kNumbers34, false).description,
              "The right angle is at the top, at C. The hypotenuse AB = 5 lies level below it. A red "
              "square stands over leg a = 3, a green one over leg b = 4 and a blue one below the "
              "hypotenuse. The height h = 2.4 runs from C down through the square and divides the "
              "hypotenuse into q = 3.2 next to A and p = 1.8 next to B. The Thales semicircle over AB "
              "passes through C.");
    EXPECT_EQ(DescribeFigure(Language::English, kNumbers34, true).description,
              QString::fromUtf8(
                  "The right angle is at the top, at C. The hypotenuse AB = 5 lies level below it. A "
                  "red square stands over leg a = 3 and a green one over leg b = 4. The height h = 2.4 "
                  "divides the hypotenuse into q = 3.2 next to A and p = 1.8 next to B. It divides the "
                  "square below it into the green rectangle c·q, as large as the square over b, and the "
                  "red rectangle c·p, as large as the square over a. The Thales semicircle over AB "
                  "passes through C."));
}

// The letter a caption of the text table ends in, as the screen shows it
// (Russian in the display font's Cyrillic): "Seite a" a, "Katet b" б.
QString CaptionLetter(Language language, int line)
{
    static const std::vector<std::string> table = LoadTextTable();
    const QString caption =
        DecodeWindows1252(table[std::size_t(kTextTableSectionLength * IndexOf(language) + line)]);
    return (language == Language::Russian ? DisplayFontText(caption) : caption).right(1);
}

// Every description names all six lengths by their letters, the legs and
// the segments by the letters their captions show (Russian "катете б",
// "п", as "Катет б" and "Отрезок п"), in both views, and only the
// leg-theorem view speaks of the two rectangles; the numbers are distinct
// so that a number put in the wrong place shows.
TEST(FigureText, DescriptionsCarryEveryLengthByItsLetter)
{
    const FigureNumbers numbers{"6", "8", "10", "4,8", "6,4", "3,6"};
    for (const Language language : kLanguages) {
        const QString a = CaptionLetter(language, 3), b = CaptionLetter(language, 4),
                      p = CaptionLetter(language, 10), q = CaptionLetter(language, 11);
        const QString expected[] = {a + " = 6", b + " = 8", "AB = 10", "h = 4,8", p + " = 6,4", q + " = 3,6"};
        for (bool legTheorem : {false, true}) {
            const FigureText text = DescribeFigure(language, numbers, legTheorem);
            for (const QString& part : expected)
                EXPECT_TRUE(text.description.contains(part))
                    << "language " << LanguageCode(language) << (legTheorem ? ", leg theorem: " : ": ")
                    << part.toStdString() << " missing in " << text.description.toStdString();
            EXPECT_EQ(text.description.contains(QStringLiteral("c·") + p) && text.description.contains(QStringLiteral("c·") + q), legTheorem)
                << "language " << LanguageCode(language);
            EXPECT_EQ(text.name.contains(QStringLiteral("c·") + p), legTheorem) << text.name.toStdString();
            EXPECT_FALSE(text.name.contains(u'%') || text.description.contains(u'%'));
            // The legs and the hypotenuse in the name, in this order.
            const qsizetype at6 = text.name.indexOf(u'6'), at8 = text.name.indexOf(u'8');
            EXPECT_TRUE(at6 >= 0 && at6 < at8 && at8 < text.name.indexOf(QStringLiteral("10")))
                << text.name.toStdString();
        }
    }
}

TEST(FigureText, NumberTextsAreNeverReadAsMarkers)
{
    const FigureNumbers odd{"%2", "%3", "1E17", "%1", "%%", "%6"};
    const FigureText text = DescribeFigure(Language::English, odd, false);
    EXPECT_EQ(text.name, "Right triangle with legs %2 and %3 and hypotenuse 1E17, squares over the three sides");
    EXPECT_TRUE(text.description.contains("h = %1")) << text.description.toStdString();
    EXPECT_TRUE(text.description.contains("q = %6 next to A and p = %% next to B"));
}

// Seven languages, seven texts; the Russian ones in Cyrillic letters.
TEST(FigureText, EveryLanguageHasItsOwnTexts)
{
    QSet<QString> seen;
    for (const Language language : kLanguages) {
        const FigureText p = DescribeFigure(language, kNumbers34, false);
        const FigureText l = DescribeFigure(language, kNumbers34, true);
        const FigureText none = DescribeNoFigure(language, false);
        const FigureText failed = DescribeNoFigure(language, true);
        for (const QString& t : {p.name, p.description, l.name, l.description, none.name,
                                 failed.description}) {
            EXPECT_FALSE(t.isEmpty()) << "language " << LanguageCode(language);
            EXPECT_FALSE(seen.contains(t)) << "twice: " << t.toStdString();
            seen.insert(t);
        }
    }
    const QRegularExpression cyrillicWord(QStringLiteral("^[\\x{0400}-\\x{04FF}]+$"));
    const QString none = DescribeNoFigure(Language::Russian, false).name;
    EXPECT_TRUE(none.split(u' ').first().contains(cyrillicWord)) << none.toStdString();
    EXPECT_EQ(DescribeNoFigure(Language::Russian, true).description, "Нет рисунка. Последнее вычисление не удалось.");
}

// What a voice would speak as a sign at its usual punctuation level
// (semicolons, colons, dashes) is in no figure text: short sentences.
TEST(FigureText, NoPunctuationAVoiceSpeaks)
{
    const QRegularExpression spoken(QStringLiteral("[;:\\x{2013}\\x{2014}\"«»]| - "));
    for (const Language language : kLanguages) {
        for (const FigureText& t : {DescribeFigure(language, kNumbers34, false),
                                    DescribeFigure(language, kNumbers34, true),
                                    DescribeNoFigure(language, false), DescribeNoFigure(language, true)}) {
            EXPECT_FALSE(t.name.contains(spoken)) << t.name.toStdString();
            EXPECT_FALSE(t.description.contains(spoken)) << t.description.toStdString();
        }
    }
}

// Nothing drawn yet: only the name. After a failure the description says
// why, beginning with the same words as the name.
TEST(FigureText, NoFigureInEveryLanguage)
{
    const auto text = [](Language language, const char* source) {
        return Translate(language, "Accessibility", source);
    };
    for (const Language language : kLanguages) {
        SCOPED_TRACE(LanguageCode(language));
        const FigureText none = DescribeNoFigure(language, false);
        EXPECT_EQ(none.name, text(language, "No figure"));
        EXPECT_EQ(none.description, QString());
        const FigureText failed = DescribeNoFigure(language, true);
        EXPECT_EQ(failed.name, none.name);
        EXPECT_EQ(failed.description, text(language, "No figure. The last calculation failed."));
        EXPECT_TRUE(failed.description.startsWith(none.name)) << failed.description.toStdString();
        EXPECT_TRUE(failed.description.endsWith(u'.')) << failed.description.toStdString();
    }
    EXPECT_EQ(DescribeNoFigure(Language::English, true),
              (FigureText{"No figure", "No figure. The last calculation failed."}));
}

// An index outside the language list is the one fallback language, English,
// as everywhere else.
TEST(FigureText, ALanguageOutsideTheChoiceIsTheFallback)
{
    for (int index : {-1, 7, 100}) {
        const Language language = LanguageAt(index);
        EXPECT_EQ(DescribeFigure(language, kNumbers34, true).name,
                  DescribeFigure(Language::English, kNumbers34, true).name);
        EXPECT_EQ(DescribeNoFigure(language, true).description, DescribeNoFigure(Language::English, true).description);
    }
}

} // namespace
} // namespace rz
