// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/speech_texts.h"

#include "language/language.h"
#include "language/translations.h"
#include "triangle/numtext.h"

#include <optional>

namespace rz {

QString ScaleArrowName(Language language, bool up)
{
    //: accessible name of the scale's up arrow, spoken, never shown
    return up ? Translate(language, "Speech", QT_TRANSLATE_NOOP("Speech", "Increase scale"))
              //: accessible name of the scale's down arrow, spoken, never shown
              : Translate(language, "Speech", QT_TRANSLATE_NOOP("Speech", "Decrease scale"));
}

QString ScaleName(Language language, const QString& caption)
{
    if (!caption.endsWith(u':'))
        return caption;
    return Translate(language, "Speech",
                     //: accessible name of the scale field whose caption ends in a ratio's colon
                     //: ("Maßstab 1:"), spoken before its value (40): %1 the caption without the
                     //: colon; the word of a ratio, "1 to 40"
                     QT_TRANSLATE_NOOP("Speech", "%1 to"))
        .arg(caption.chopped(1).trimmed());
}

QString ScaleRange(Language language, int min, int max)
{
    return Translate(language, "Speech",
                     //: accessible description of the scale field: its range, %1 the least and %2
                     //: the greatest scale
                     QT_TRANSLATE_NOOP("Speech", "from %1 to %2"))
        .arg(min)
        .arg(max);
}

namespace {

// The texts are scanned by hand, not with regular expressions: a pattern
// compiled when the window first names its controls costs start-up time
// and half a megabyte that stays. Word characters are those of the
// patterns the scans stand for: Unicode letters, digits and the underscore
// beside the letters of a product, ASCII letters, digits and the underscore
// elsewhere.
bool IsUnicodeWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

bool IsAsciiWordChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') ||
           u == u'_';
}

bool IsAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

bool IsLowercaseLetter(QChar c)
{
    return c.category() == QChar::Letter_Lowercase;
}

bool IsVertex(QChar c)
{
    return c.unicode() >= u'A' && c.unicode() <= u'C';
}

// A word of two vertices at `i` ("AB", not in "ABC" or "xAB").
bool SideAt(const QString& text, qsizetype i)
{
    return i + 1 < text.size() && IsVertex(text[i]) && IsVertex(text[i + 1]) &&
           (i == 0 || !IsAsciiWordChar(text[i - 1])) &&
           (i + 2 == text.size() || !IsAsciiWordChar(text[i + 2]));
}

// A product of two lowercase letters at `i` ("c·q", not in "ac·q").
bool ProductAt(const QString& text, qsizetype i)
{
    return i + 2 < text.size() && IsLowercaseLetter(text[i]) && text[i + 1] == QChar(0x00B7) &&
           IsLowercaseLetter(text[i + 2]) && (i == 0 || !IsUnicodeWordChar(text[i - 1])) &&
           (i + 3 == text.size() || !IsUnicodeWordChar(text[i + 3]));
}

} // namespace

QString ForSpeech(Language language, const QString& text)
{
    QString times;
    QString spoken;
    spoken.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size();) {
        if (!ProductAt(text, i)) {
            ++i;
            continue;
        }
        if (times.isEmpty())
            times = Translate(language, "Speech",
                              //: spoken for a product of two lengths written c·q; %1 and %2 are single letters
                              QT_TRANSLATE_NOOP("Speech", "%1 times %2"));
        spoken += QStringView(text).mid(from, i - from);
        spoken += times.arg(text[i], text[i + 2]);
        i += 3;
        from = i;
    }
    spoken += QStringView(text).mid(from);
    QString sides;
    sides.reserve(spoken.size() + 4);
    for (qsizetype i = 0; i < spoken.size();) {
        if (SideAt(spoken, i)) {
            sides += spoken[i];
            sides += u' ';
            sides += spoken[i + 1];
            i += 2;
        } else {
            sides += spoken[i++];
        }
    }
    return sides;
}

namespace {

// Where the language reads the digits after the separator one by one (the
// others read them as one number, after their leading zeros).
bool FractionDigitByDigit(Language language)
{
    switch (language) {
    case Language::French:
    case Language::Russian:
    case Language::Spanish:
        return false;
    default:
        return true;
    }
}

// A number text at `start`: sign, whole part, separator and digits,
// exponent, degree sign, with neither a word character, a point nor a
// comma before it nor a word character after it. Where the longest reading
// is followed by a word character, a shorter one is taken in this order of
// preference: without the degree sign, without the exponent, without the
// digits after the separator ("5.3x" is the number 5 before ".3x").
struct NumberMatch {
    qsizetype start = 0, end = 0;
    qsizetype signEnd = 0, wholeEnd = 0;
    qsizetype fractionStart = -1, fractionEnd = -1; // the digits after the separator
    qsizetype exponentStart = -1, exponentEnd = -1; // after the "E"
    bool degree = false;
};

std::optional<NumberMatch> NumberAt(const QString& text, qsizetype start)
{
    const qsizetype size = text.size();
    if (start > 0) {
        const QChar before = text[start - 1];
        if (IsAsciiWordChar(before) || before == u'.' || before == u',')
            return std::nullopt;
    }
    NumberMatch m;
    m.start = start;
    qsizetype i = start;
    if (i < size && text[i] == u'-')
        ++i;
    m.signEnd = i;
    while (i < size && IsAsciiDigit(text[i]))
        ++i;
    if (i == m.signEnd)
        return std::nullopt;
    m.wholeEnd = i;
    auto digitsFrom = [&](qsizetype at) {
        while (at < size && IsAsciiDigit(text[at]))
            ++at;
        return at;
    };
    auto endsWell = [&](qsizetype at) { return at == size || !IsAsciiWordChar(text[at]); };
    // The fraction's digits, then the exponent's, each where present.
    qsizetype fractionEnd = -1;
    if (m.wholeEnd + 1 < size && (text[m.wholeEnd] == u'.' || text[m.wholeEnd] == u',') &&
        IsAsciiDigit(text[m.wholeEnd + 1]))
        fractionEnd = digitsFrom(m.wholeEnd + 1);
    for (const bool withFraction : {true, false}) {
        if (withFraction && fractionEnd < 0)
            continue;
        const qsizetype afterFraction = withFraction ? fractionEnd : m.wholeEnd;
        qsizetype exponentEnd = -1;
        qsizetype exponentStart = afterFraction + 1;
        if (afterFraction < size && text[afterFraction] == u'E') {
            if (exponentStart < size && (text[exponentStart] == u'+' || text[exponentStart] == u'-'))
                ++exponentStart;
            const qsizetype digitsEnd = digitsFrom(exponentStart);
            if (digitsEnd > exponentStart)
                exponentEnd = digitsEnd;
        }
        for (const bool withExponent : {true, false}) {
            if (withExponent && exponentEnd < 0)
                continue;
            const qsizetype afterExponent = withExponent ? exponentEnd : afterFraction;
            for (const bool withDegree : {true, false}) {
                if (withDegree && (afterExponent >= size || text[afterExponent] != QChar(0x00B0)))
                    continue;
                const qsizetype end = afterExponent + (withDegree ? 1 : 0);
                if (!endsWell(end))
                    continue;
                m.end = end;
                m.fractionStart = withFraction ? m.wholeEnd + 1 : -1;
                m.fractionEnd = withFraction ? fractionEnd : -1;
                m.exponentStart = withExponent ? exponentStart : -1;
                m.exponentEnd = withExponent ? exponentEnd : -1;
                m.degree = withDegree;
                return m;
            }
        }
    }
    return std::nullopt;
}

bool IsSeparator(QChar c, const NumberFormat& format)
{
    const char32_t separator = format.Separator();
    return separator <= 0xFFFF && c == QChar(static_cast<char16_t>(separator));
}

struct NumberParts {
    QString sign, whole, fraction, exponent;
};

NumberParts PartsOf(const QString& text, const NumberMatch& m)
{
    auto piece = [&text](qsizetype from, qsizetype to) {
        return from < 0 ? QString() : text.mid(from, to - from);
    };
    QString exponent;
    if (m.exponentStart >= 0) {
        // The sign belongs to the exponent's text ("E+3" gives "+3").
        qsizetype from = m.exponentStart;
        if (from > 0 && (text[from - 1] == u'+' || text[from - 1] == u'-'))
            --from;
        exponent = piece(from, m.exponentEnd);
    }
    return NumberParts{piece(m.start, m.signEnd), piece(m.signEnd, m.wholeEnd),
                       piece(m.fractionStart, m.fractionEnd), exponent};
}

QString SpokenParts(Language language, const NumberParts& n)
{
    QString spoken = n.sign + n.whole;
    if (!n.fraction.isEmpty()) {
        QString digits;
        if (FractionDigitByDigit(language)) {
            for (QChar d : n.fraction)
                digits += (digits.isEmpty() ? QString() : QStringLiteral(" ")) + d;
        } else {
            qsizetype zeros = 0;
            while (zeros < n.fraction.size() - 1 && n.fraction[zeros] == u'0')
                ++zeros;
            for (qsizetype i = 0; i < zeros; ++i)
                digits += QStringLiteral("0 ");
            digits += n.fraction.mid(zeros);
        }
        spoken = Translate(language, "SpokenNumber",
                           //: a decimal number for the ear, spoken, never shown: %1 the whole part,
                           //: %2 the digits after the decimal separator (one by one or as one
                           //: number, as the language reads them); the separator as a word, so that
                           //: no voice reads a separator sign as a thousands mark or drops it
                           QT_TRANSLATE_NOOP("SpokenNumber", "%1 point %2"))
                     .arg(spoken, digits);
    }
    if (!n.exponent.isEmpty()) {
        QString exponent = n.exponent;
        if (exponent.startsWith(u'+'))
            exponent.remove(0, 1);
        spoken = Translate(language, "SpokenNumber",
                           //: a number in scientific notation for the ear (1.235E4), spoken, never
                           //: shown: %1 the spoken mantissa, %2 the exponent
                           QT_TRANSLATE_NOOP("SpokenNumber", "%1 times ten to the power of %2"))
                     .arg(spoken, exponent);
    }
    return spoken;
}

// The parts of `text` when it is one number text with the separator of
// `format`; nothing otherwise.
std::optional<NumberParts> Parts(const QString& text, const NumberFormat& format)
{
    const std::optional<NumberMatch> m = NumberAt(text, 0);
    if (!m || m->end != text.size() || m->degree)
        return std::nullopt;
    if (m->fractionStart >= 0 && !IsSeparator(text[m->fractionStart - 1], format))
        return std::nullopt;
    return PartsOf(text, *m);
}

QString Degrees(Language language, const QString& spoken, const NumberParts& n)
{
    // The plural form of a whole number of degrees by its value; a decimal
    // takes the form of two ("22,62 градуса", "22,62 Grad").
    int count = 2;
    if (n.fraction.isEmpty() && n.exponent.isEmpty() && n.whole.size() <= 6)
        count = n.whole.toInt();
    return Translate(language, "SpokenNumber",
                     //: an angle for the ear, spoken, never shown: %1 the spoken number; the form
                     //: by the whole number of degrees, a decimal number takes the form of 2; Latin
                     //: has the one form, gradus being its own plural
                     QT_TRANSLATE_N_NOOP("SpokenNumber", "%1 degrees"), count)
        .arg(spoken);
}

} // namespace

QString SpokenNumber(Language language, const NumberFormat& format, const QString& text)
{
    const std::optional<NumberParts> parts = Parts(text, format);
    return parts ? SpokenParts(language, *parts) : text;
}

QString SpokenDegrees(Language language, const NumberFormat& format, const QString& number)
{
    const std::optional<NumberParts> parts = Parts(number, format);
    return parts ? Degrees(language, SpokenParts(language, *parts), *parts)
                 : number + QChar(0x00B0);
}

QString SpokenNumbers(Language language, const NumberFormat& format, const QString& text)
{
    QString spoken;
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size();) {
        const std::optional<NumberMatch> m = NumberAt(text, i);
        if (!m) {
            ++i;
            continue;
        }
        i = m->end;
        // A separator that is not the number texts' is punctuation
        // ("5, 12"): the digits after it are another number.
        if (m->fractionStart >= 0 && !IsSeparator(text[m->fractionStart - 1], format))
            continue;
        spoken += QStringView(text).mid(from, m->start - from);
        const NumberParts parts = PartsOf(text, *m);
        const QString number = SpokenParts(language, parts);
        spoken += m->degree ? Degrees(language, number, parts) : number;
        from = m->end;
    }
    spoken += QStringView(text).mid(from);
    return spoken;
}

QString LanguageTag(Language language)
{
    const std::string_view code = LanguageCode(language);
    return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

} // namespace rz
