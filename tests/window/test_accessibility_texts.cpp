// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own texts for assistive technology: the figure's name and
// description in both views and every language, "no figure", the arrows.
#include "accessibility/accessibility_texts.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <string>

namespace rz {
namespace {

const FigureNumbers kNumbers34{"3", "4", "5", "2.4", "1.8", "3.2"};

struct NameRow {
    Language language;
    const char* pythagoras;
    const char* legTheorem;
};

// The names for legs 3 and 4: what a screen reader says first about the figure.
const NameRow kNames[] = {
    {Language::German, "Rechtwinkliges Dreieck mit den Katheten 3 und 4 und der Hypotenuse 5, Quadrate über den drei Seiten",
        "Rechtwinkliges Dreieck mit den Katheten 3 und 4 und der Hypotenuse 5, das Quadrat über der "
        "Hypotenuse geteilt in die Rechtecke c·p und c·q"},
    {Language::French, "Triangle rectangle de cathètes 3 et 4 et d’hypoténuse 5, carrés sur les trois côtés",
        "Triangle rectangle de cathètes 3 et 4 et d’hypoténuse 5, le carré sur l’hypoténuse divisé en "
        "rectangles c·p et c·q"},
    {Language::English, "Right triangle with legs 3 and 4 and hypotenuse 5, squares over the three sides",
        "Right triangle with legs 3 and 4 and hypotenuse 5, the square over the hypotenuse divided into "
        "the rectangles c·p and c·q"},
    {Language::Latin, "Triangulum rectum cathetis 3 et 4, hypotenusa 5, quadratis super tria latera",
        "Triangulum rectum cathetis 3 et 4, hypotenusa 5, quadrato hypotenusae in rectangula c·p et c·q "
        "diviso"},
    {Language::Russian, "Прямоугольный треугольник с катетами 3 и 4 и гипотенузой 5, квадраты на трёх сторонах",
        "Прямоугольный треугольник с катетами 3 и 4 и гипотенузой 5, квадрат на гипотенузе разделён на "
        "прямоугольники c·p и c·q"},
    {Language::Dutch, "Rechthoekige driehoek met rechthoekszijden 3 en 4 en schuine zijde 5, vierkanten op de drie zijden",
        "Rechthoekige driehoek met rechthoekszijden 3 en 4 en schuine zijde 5, het vierkant op de schuine "
        "zijde verdeeld in de rechthoeken c·p en c·q"},
    {Language::Spanish, "Triángulo rectángulo con catetos 3 y 4 e hipotenusa 5, cuadrados sobre los tres lados",
        "Triángulo rectángulo con catetos 3 y 4 e hipotenusa 5, el cuadrado sobre la hipotenusa dividido "
        "en los rectángulos c·p y c·q"},
};

TEST(FigureText, NamesInBothViewsAndEveryLanguage)
{
    for (const NameRow& row : kNames) {
        EXPECT_EQ(DescribeFigure(row.language, kNumbers34, false).name, QString::fromUtf8(row.pythagoras))
            << "language " << LanguageCode(row.language);
        EXPECT_EQ(DescribeFigure(row.language, kNumbers34, true).name, QString::fromUtf8(row.legTheorem))
            << "language " << LanguageCode(row.language);
    }
}

TEST(FigureText, EnglishDescriptionsInFull)
{
    EXPECT_EQ(DescribeFigure(Language::English, kNumbers34, false).description,
              "The right angle is at the top, at C; the hypotenuse AB = 5 lies level below it. A red "
              "square stands over leg a = 3, a green one over leg b = 4 and a blue one below the "
              "hypotenuse. The height h = 2.4 runs from C down through the square and divides the "
              "hypotenuse into q = 3.2 next to A and p = 1.8 next to B. The Thales semicircle over AB "
              "passes through C.");
    EXPECT_EQ(DescribeFigure(Language::English, kNumbers34, true).description,
              QString::fromUtf8(
                  "The right angle is at the top, at C; the hypotenuse AB = 5 lies level below it. A "
                  "red square stands over leg a = 3 and a green one over leg b = 4. The height h = 2.4 "
                  "divides the hypotenuse into q = 3.2 next to A and p = 1.8 next to B, and the square "
                  "below it into the green rectangle c·q, as large as the square over b, and the red "
                  "rectangle c·p, as large as the square over a. The Thales semicircle over AB passes "
                  "through C."));
}

// Every description names all six lengths by their letters, in both views,
// and only the leg-theorem view speaks of the two rectangles; the numbers
// are distinct so that a number put in the wrong place shows.
TEST(FigureText, DescriptionsCarryEveryLengthByItsLetter)
{
    const FigureNumbers numbers{"6", "8", "10", "4,8", "6,4", "3,6"};
    const QString expected[] = {"a = 6", "b = 8", "AB = 10", "h = 4,8", "p = 6,4", "q = 3,6"};
    for (const Language language : kLanguages) {
        for (bool legTheorem : {false, true}) {
            const FigureText text = DescribeFigure(language, numbers, legTheorem);
            for (const QString& part : expected)
                EXPECT_TRUE(text.description.contains(part))
                    << "language " << LanguageCode(language) << (legTheorem ? ", leg theorem: " : ": ")
                    << part.toStdString() << " missing in " << text.description.toStdString();
            EXPECT_EQ(text.description.contains(u"c·p") && text.description.contains(u"c·q"), legTheorem)
                << "language " << LanguageCode(language);
            EXPECT_FALSE(text.name.contains(u'%') || text.description.contains(u'%'));
            // The legs and the hypotenuse in the name, in this order.
            const qsizetype a = text.name.indexOf(u'6'), b = text.name.indexOf(u'8');
            EXPECT_TRUE(a >= 0 && a < b && b < text.name.indexOf(QStringLiteral("10")))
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
                                 failed.description, ArrowName(language, true), ArrowName(language, false)}) {
            EXPECT_FALSE(t.isEmpty()) << "language " << LanguageCode(language);
            EXPECT_FALSE(seen.contains(t)) << "twice: " << t.toStdString();
            seen.insert(t);
        }
    }
    const QRegularExpression cyrillicWord(QStringLiteral("^[\\x{0400}-\\x{04FF}]+$"));
    for (const QString& t : {DescribeNoFigure(Language::Russian, false).name, ArrowName(Language::Russian, true), ArrowName(Language::Russian, false)})
        EXPECT_TRUE(t.split(u' ').first().contains(cyrillicWord)) << t.toStdString();
    EXPECT_EQ(DescribeNoFigure(Language::Russian, true).description, "Нет рисунка: последнее вычисление не удалось.");
}

struct NoFigureRow {
    Language language;
    const char* name;
    const char* failed;
    const char* up;
    const char* down;
};

const NoFigureRow kNoFigure[] = {
    {Language::German, "Keine Abbildung", "Keine Abbildung: Die letzte Berechnung ist fehlgeschlagen.", "auf", "ab"},
    {Language::French, "Pas de figure", "Pas de figure : le dernier calcul a échoué.", "haut", "bas"},
    {Language::English, "No figure", "No figure: the last calculation failed.", "up", "down"},
    {Language::Latin, "Nulla figura", "Nulla figura: computatio ultima defecit.", "sursum", "deorsum"},
    {Language::Russian, "Нет рисунка", "Нет рисунка: последнее вычисление не удалось.", "вверх", "вниз"},
    {Language::Dutch, "Geen figuur", "Geen figuur: de laatste berekening is mislukt.", "omhoog", "omlaag"},
    {Language::Spanish, "Sin figura", "Sin figura: el último cálculo ha fallado.", "arriba", "abajo"},
};

// Nothing drawn yet: only the name. After a failure the description says why.
TEST(FigureText, NoFigureAndTheArrowsInEveryLanguage)
{
    for (const NoFigureRow& row : kNoFigure) {
        const FigureText none = DescribeNoFigure(row.language, false);
        EXPECT_EQ(none.name, QString::fromUtf8(row.name));
        EXPECT_EQ(none.description, QString());
        const FigureText failed = DescribeNoFigure(row.language, true);
        EXPECT_EQ(failed.name, QString::fromUtf8(row.name));
        EXPECT_EQ(failed.description, QString::fromUtf8(row.failed));
        EXPECT_EQ(ArrowName(row.language, true), QString::fromUtf8(row.up));
        EXPECT_EQ(ArrowName(row.language, false), QString::fromUtf8(row.down));
    }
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
        EXPECT_EQ(ArrowName(language, false), "down");
    }
}

} // namespace
} // namespace rz
