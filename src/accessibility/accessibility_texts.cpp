// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/accessibility_texts.h"

#include <iterator>

namespace rz {

namespace {

// %1 a, %2 b, %3 c, %4 h, %5 p, %6 q. q lies next to A, p next to B; the
// rectangle c·q is as large as the square over b, c·p as that over a.
struct Texts {
    // Becomes the figure's accessible name when the leg theorem is not shown. The names carry only
    // the markers %1 to %3, so that they stay short; height and segments are left to the
    // descriptions.
    const char* namePythagoras;
    const char* nameLegTheorem;
    // Uses all six markers. The sentences name q before p, so %6 stands ahead of %5. That is
    // harmless, because Fill goes by the digit and not by the order of appearance.
    const char* describePythagoras;
    // The colours carry the theorem: the green rectangle c·q goes with the green square over b,
    // the red c·p with the red square over a. A translation must keep these pairs, and it mentions
    // no blue square, since that one is divided here.
    const char* describeLegTheorem;
    // This text and the ones after it do not go through Fill, so a marker written into them would
    // reach the user as it stands.
    const char* noFigure;
    // Used as the description beside noFigure, which stays the name. It is a full sentence because
    // it also has to tell why there is nothing to describe.
    const char* failed;
    const char* up;
    const char* down;
};

// The index is the language number that callers pass, so the order of the blocks must match that
// numbering. Within a block the strings are assigned by position: two swapped ones still compile,
// and a missing last one leaves a null pointer. Adjacent literals are joined without a gap, so a
// piece that ends inside a sentence needs its own trailing space.
constexpr Texts kTexts[] = {
    {   // German
        "Rechtwinkliges Dreieck mit den Katheten %1 und %2 und der Hypotenuse %3, "
        "Quadrate über den drei Seiten",
        "Rechtwinkliges Dreieck mit den Katheten %1 und %2 und der Hypotenuse %3, "
        "das Quadrat über der Hypotenuse geteilt in die Rechtecke c·p und c·q",
        "Der rechte Winkel liegt oben bei C, die Hypotenuse AB = %3 waagrecht darunter. "
        "Über der Kathete a = %1 steht ein rotes Quadrat, über der Kathete b = %2 ein grünes, "
        "unter der Hypotenuse ein blaues. Die Höhe h = %4 führt von C durch das Quadrat nach "
        "unten und teilt die Hypotenuse in q = %6 bei A und p = %5 bei B. Der Thaleskreis über "
        "AB geht durch C.",
        "Der rechte Winkel liegt oben bei C, die Hypotenuse AB = %3 waagrecht darunter. "
        "Über der Kathete a = %1 steht ein rotes Quadrat, über der Kathete b = %2 ein grünes. "
        "Die Höhe h = %4 teilt die Hypotenuse in q = %6 bei A und p = %5 bei B und das Quadrat "
        "darunter in das grüne Rechteck c·q, so groß wie das Quadrat über b, und das rote "
        "Rechteck c·p, so groß wie das Quadrat über a. Der Thaleskreis über AB geht durch C.",
        "Keine Abbildung",
        "Keine Abbildung: Die letzte Berechnung ist fehlgeschlagen.",
        "auf",
        "ab",
    },
    {   // French
        "Triangle rectangle de cathètes %1 et %2 et d’hypoténuse %3, "
        "carrés sur les trois côtés",
        "Triangle rectangle de cathètes %1 et %2 et d’hypoténuse %3, "
        "le carré sur l’hypoténuse divisé en rectangles c·p et c·q",
        "L’angle droit est en haut, en C ; l’hypoténuse AB = %3 est horizontale en dessous. "
        "Un carré rouge s’appuie sur la cathète a = %1, un vert sur la cathète b = %2 et un bleu "
        "sous l’hypoténuse. La hauteur h = %4 descend de C à travers le carré et divise "
        "l’hypoténuse en q = %6 du côté de A et p = %5 du côté de B. Le demi-cercle de Thalès "
        "sur AB passe par C.",
        "L’angle droit est en haut, en C ; l’hypoténuse AB = %3 est horizontale en dessous. "
        "Un carré rouge s’appuie sur la cathète a = %1 et un vert sur la cathète b = %2. "
        "La hauteur h = %4 divise l’hypoténuse en q = %6 du côté de A et p = %5 du côté de B, "
        "et le carré en dessous en un rectangle vert c·q, aussi grand que le carré sur b, et un "
        "rectangle rouge c·p, aussi grand que le carré sur a. Le demi-cercle de Thalès sur AB "
        "passe par C.",
        "Pas de figure",
        "Pas de figure : le dernier calcul a échoué.",
        "haut",
        "bas",
    },
    {   // English
        "Right triangle with legs %1 and %2 and hypotenuse %3, squares over the three sides",
        "Right triangle with legs %1 and %2 and hypotenuse %3, "
        "the square over the hypotenuse divided into the rectangles c·p and c·q",
        "The right angle is at the top, at C; the hypotenuse AB = %3 lies level below it. "
        "A red square stands over leg a = %1, a green one over leg b = %2 and a blue one below "
        "the hypotenuse. The height h = %4 runs from C down through the square and divides the "
        "hypotenuse into q = %6 next to A and p = %5 next to B. The Thales semicircle over AB "
        "passes through C.",
        "The right angle is at the top, at C; the hypotenuse AB = %3 lies level below it. "
        "A red square stands over leg a = %1 and a green one over leg b = %2. The height "
        "h = %4 divides the hypotenuse into q = %6 next to A and p = %5 next to B, and the "
        "square below it into the green rectangle c·q, as large as the square over b, and the "
        "red rectangle c·p, as large as the square over a. The Thales semicircle over AB passes "
        "through C.",
        "No figure",
        "No figure: the last calculation failed.",
        "up",
        "down",
    },
    {   // Latin
        "Triangulum rectum cathetis %1 et %2, hypotenusa %3, quadratis super tria latera",
        "Triangulum rectum cathetis %1 et %2, hypotenusa %3, "
        "quadrato hypotenusae in rectangula c·p et c·q diviso",
        "Angulus rectus superne est in C, hypotenusa AB = %3 infra aequa iacet. Super cathetum "
        "a = %1 stat quadratum rubrum, super cathetum b = %2 viride, sub hypotenusa caeruleum. "
        "Altitudo h = %4 a C per quadratum descendit et hypotenusam dividit in q = %6 ad A et "
        "p = %5 ad B. Semicirculus Thaletis super AB per C transit.",
        "Angulus rectus superne est in C, hypotenusa AB = %3 infra aequa iacet. Super cathetum "
        "a = %1 stat quadratum rubrum, super cathetum b = %2 viride. Altitudo h = %4 "
        "hypotenusam dividit in q = %6 ad A et p = %5 ad B, et quadratum infra in rectangulum "
        "viride c·q, quadrato super b aequale, et rectangulum rubrum c·p, quadrato super a "
        "aequale. Semicirculus Thaletis super AB per C transit.",
        "Nulla figura",
        "Nulla figura: computatio ultima defecit.",
        "sursum",
        "deorsum",
    },
    {   // Russian
        "Прямоугольный треугольник с катетами %1 и %2 и гипотенузой %3, "
        "квадраты на трёх сторонах",
        "Прямоугольный треугольник с катетами %1 и %2 и гипотенузой %3, "
        "квадрат на гипотенузе разделён на прямоугольники c·p и c·q",
        "Прямой угол наверху, при вершине C; гипотенуза AB = %3 лежит под ним горизонтально. "
        "На катете a = %1 построен красный квадрат, на катете b = %2 — зелёный, под гипотенузой "
        "— синий. Высота h = %4 идёт от C вниз через квадрат и делит гипотенузу на отрезки "
        "q = %6 у A и p = %5 у B. Полуокружность Фалеса над AB проходит через C.",
        "Прямой угол наверху, при вершине C; гипотенуза AB = %3 лежит под ним горизонтально. "
        "На катете a = %1 построен красный квадрат, на катете b = %2 — зелёный. Высота h = %4 "
        "делит гипотенузу на отрезки q = %6 у A и p = %5 у B, а квадрат под ней — на зелёный "
        "прямоугольник c·q, равный квадрату на катете b, и красный прямоугольник c·p, равный "
        "квадрату на катете a. Полуокружность Фалеса над AB проходит через C.",
        "Нет рисунка",
        "Нет рисунка: последнее вычисление не удалось.",
        "вверх",
        "вниз",
    },
    {   // Dutch
        "Rechthoekige driehoek met rechthoekszijden %1 en %2 en schuine zijde %3, "
        "vierkanten op de drie zijden",
        "Rechthoekige driehoek met rechthoekszijden %1 en %2 en schuine zijde %3, "
        "het vierkant op de schuine zijde verdeeld in de rechthoeken c·p en c·q",
        "De rechte hoek ligt boven, bij C; de schuine zijde AB = %3 ligt horizontaal daaronder. "
        "Op de rechthoekszijde a = %1 staat een rood vierkant, op de rechthoekszijde b = %2 een "
        "groen en onder de schuine zijde een blauw. De hoogtelijn h = %4 loopt van C omlaag door "
        "het vierkant en verdeelt de schuine zijde in q = %6 bij A en p = %5 bij B. De halve "
        "cirkel van Thales op AB gaat door C.",
        "De rechte hoek ligt boven, bij C; de schuine zijde AB = %3 ligt horizontaal daaronder. "
        "Op de rechthoekszijde a = %1 staat een rood vierkant en op de rechthoekszijde b = %2 "
        "een groen. De hoogtelijn h = %4 verdeelt de schuine zijde in q = %6 bij A en p = %5 "
        "bij B, en het vierkant daaronder in de groene rechthoek c·q, even groot als het "
        "vierkant op b, en de rode rechthoek c·p, even groot als het vierkant op a. De halve "
        "cirkel van Thales op AB gaat door C.",
        "Geen figuur",
        "Geen figuur: de laatste berekening is mislukt.",
        "omhoog",
        "omlaag",
    },
    {   // Spanish
        "Triángulo rectángulo con catetos %1 y %2 e hipotenusa %3, "
        "cuadrados sobre los tres lados",
        "Triángulo rectángulo con catetos %1 y %2 e hipotenusa %3, "
        "el cuadrado sobre la hipotenusa dividido en los rectángulos c·p y c·q",
        "El ángulo recto está arriba, en C; la hipotenusa AB = %3 está horizontal debajo. "
        "Sobre el cateto a = %1 hay un cuadrado rojo, sobre el cateto b = %2 uno verde y bajo "
        "la hipotenusa uno azul. La altura h = %4 baja desde C a través del cuadrado y divide la "
        "hipotenusa en q = %6 junto a A y p = %5 junto a B. La semicircunferencia de Tales sobre "
        "AB pasa por C.",
        "El ángulo recto está arriba, en C; la hipotenusa AB = %3 está horizontal debajo. "
        "Sobre el cateto a = %1 hay un cuadrado rojo y sobre el cateto b = %2 uno verde. "
        "La altura h = %4 divide la hipotenusa en q = %6 junto a A y p = %5 junto a B, y el "
        "cuadrado de debajo en el rectángulo verde c·q, igual al cuadrado sobre b, y el "
        "rectángulo rojo c·p, igual al cuadrado sobre a. La semicircunferencia de Tales sobre "
        "AB pasa por C.",
        "Sin figura",
        "Sin figura: el último cálculo ha fallado.",
        "arriba",
        "abajo",
    },
};

// The count comes from the table itself, so the range test in For cannot drift from it. The
// assertion stops the build when a block is added or dropped, but it cannot notice blocks in the
// wrong order.
constexpr int kLanguages = static_cast<int>(std::size(kTexts));
static_assert(kLanguages == 7);

const Texts& For(int language)
{
    // A number outside the table, such as -1 or 7, selects the first block, German, so callers
    // need no check of their own. The reference points into constant data and stays valid for the
    // whole run.
    return kTexts[language >= 0 && language < kLanguages ? language : 0];
}

// Puts the numbers in place of %1 .. %6, in one pass, so that nothing in a
// number text is ever read as a marker.
QString Fill(const char* text, const FigureNumbers& n)
{
    // The position is the marker's digit minus one, so this order has to agree with the meaning of
    // %1 to %6 given above. Pointers suffice, since n outlives the call.
    const QString* numbers[] = {&n.a, &n.b, &n.c, &n.h, &n.p, &n.q};
    // Decoded before the scan, so that the loop walks over UTF-16 units and not over the bytes of
    // letters such as ü or Cyrillic ones. The markers are plain ASCII and cannot turn up inside
    // another character.
    const QString pattern = QString::fromUtf8(text);
    QString filled;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // The length test comes before the look at the next character, so a percent sign at the
        // very end is not read past. Such a sign, and also %0 or %7, is copied as ordinary text.
        // Only one digit counts: %12 would be the first number followed by a 2.
        if (pattern[i] == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' &&
            pattern[i + 1] <= u'6') {
            // For %6 the index is 6 - 1 = 5, which is q. The number goes to the output only and
            // the scan continues in the pattern, so a number text "%2" would come out unchanged.
            filled += *numbers[pattern[i + 1].unicode() - u'1'];
            // Steps onto the digit, and the loop's own increment then passes it. Without this the
            // digit would be copied behind the number.
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

} // namespace

// The numbers arrive as finished texts and are inserted as they are; any rounding or choice of
// decimal separator has to be done by the caller. The flag must match the drawing, as it switches
// name and description together.
FigureText DescribeFigure(int language, const FigureNumbers& numbers, bool legTheorem)
{
    const Texts& t = For(language);
    // The result is filled by position, the name first and the description second. Both go through
    // Fill with the same numbers, so the two cannot contradict each other.
    return {Fill(legTheorem ? t.nameLegTheorem : t.namePythagoras, numbers),
            Fill(legTheorem ? t.describeLegTheorem : t.describePythagoras, numbers)};
}

// For the state without numbers. The flag separates a calculation that failed from there being no
// figure for another reason.
FigureText DescribeNoFigure(int language, bool failed)
{
    const Texts& t = For(language);
    // The name is the same in both cases. Without a failure the description is empty, so a caller
    // that sets both also replaces the description of an earlier figure.
    return {QString::fromUtf8(t.noFigure), failed ? QString::fromUtf8(t.failed) : QString()};
}

// Gives the bare direction word, in the same language fallback as the figure texts: an unknown
// language number yields "auf" or "ab".
QString ArrowName(int language, bool up)
{
    return QString::fromUtf8(up ? For(language).up : For(language).down);
}

} // namespace rz
