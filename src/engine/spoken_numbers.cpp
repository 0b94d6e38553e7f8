// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/spoken_numbers.h"

#include <cstring>
#include <optional>
#include <utility>

// The English sources below are marked for Qt's lupdate, which writes them
// into the translation files; here, without Qt, the mark is the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, text) text
#endif

namespace rz {

namespace {

struct SpokenText {
    const char* source;
    const char* forms[7][3];  // by language; a text without a count has one form
};

#include "spoken_words_table.inc"

//: a decimal number for the ear, spoken, never shown: %1 the whole part,
//: %2 the digits after the decimal separator (one by one or as one
//: number, as the language reads them); the separator as a word, so that
//: no voice reads a separator sign as a thousands mark or drops it
constexpr const char* kDecimal = QT_TRANSLATE_NOOP("SpokenNumber", "%1 point %2");
//: a number in scientific notation for the ear (1.235E4), spoken, never
//: shown: %1 the spoken mantissa, %2 the exponent
constexpr const char* kExponent = QT_TRANSLATE_NOOP("SpokenNumber", "%1 times ten to the power of %2");
//: an angle for the ear, spoken, never shown: %1 the spoken number; the form
//: by the whole number of degrees, a decimal number takes the form of 2; Latin
//: has the one form, gradus being its own plural
constexpr const char* kDegrees = QT_TRANSLATE_N_NOOP("SpokenNumber", "%1 degrees");

// The plural form a count takes in `language`, by the rules the translation
// files' forms are written for: one form for 1 and another for the rest
// (German, English, Dutch, Spanish), for 0 and 1 and the rest (French),
// three by the last digits (Russian: 1, 21 ...; 2 to 4, 22 ...; the rest,
// 11 to 14 among them); Latin's gradus is one form.
int PluralForm(Language language, long count)
{
    switch (language) {
    case Language::Latin:
        return 0;
    case Language::French:
        return count <= 1 ? 0 : 1;
    case Language::Russian: {
        const long ten = count % 10, hundred = count % 100;
        if (ten == 1 && hundred != 11)
            return 0;
        if (ten >= 2 && ten <= 4 && (hundred < 10 || hundred >= 20))
            return 1;
        return 2;
    }
    default:
        return count == 1 ? 0 : 1;
    }
}

// The text `source` in `language` (form `form` where it has several; the
// last one it has where it has fewer).
std::string Words(Language language, const char* source, int form = 0)
{
    static_assert(kSpokenLanguages == kLanguageCount);
    const int index = IndexOf(LanguageAt(IndexOf(language)));
    for (const SpokenText& t : kSpokenTexts) {
        if (std::strcmp(t.source, source) != 0)
            continue;
        const char* const* forms = t.forms[index];
        for (int f = form; f >= 0; --f)
            if (f < kSpokenForms && forms[f] != nullptr)
                return forms[f];
    }
    return source;
}

// `text` with %1 and %2 replaced by `first` and `second` in one pass.
std::string Filled(const std::string& text, const std::string& first, const std::string& second = {})
{
    std::string out;
    out.reserve(text.size() + first.size() + second.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            out += text[i + 1] == '1' ? first : second;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool IsAsciiWordChar(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The degree sign, U+00B0, in UTF-8.
constexpr char kDegreeSign[] = "\xC2\xB0";

bool DegreeAt(std::string_view text, std::size_t i)
{
    return i + 1 < text.size() && text[i] == kDegreeSign[0] && text[i + 1] == kDegreeSign[1];
}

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
// digits after the separator ("5.3x" is the number 5 before ".3x"). Bytes
// beyond ASCII are no word characters: the letters that count are ASCII's.
constexpr std::size_t kNone = std::string_view::npos;

struct NumberMatch {
    std::size_t start = 0, end = 0;
    std::size_t signEnd = 0, wholeEnd = 0;
    std::size_t fractionStart = kNone, fractionEnd = kNone;  // the digits after the separator
    std::size_t exponentStart = kNone, exponentEnd = kNone;  // after the "E"
    bool degree = false;
};

std::optional<NumberMatch> NumberAt(std::string_view text, std::size_t start)
{
    const std::size_t size = text.size();
    if (start > 0) {
        const char before = text[start - 1];
        if (IsAsciiWordChar(before) || before == '.' || before == ',')
            return std::nullopt;
    }
    NumberMatch m;
    m.start = start;
    std::size_t i = start;
    if (i < size && text[i] == '-')
        ++i;
    m.signEnd = i;
    while (i < size && IsAsciiDigit(text[i]))
        ++i;
    if (i == m.signEnd)
        return std::nullopt;
    m.wholeEnd = i;
    auto digitsFrom = [&](std::size_t at) {
        while (at < size && IsAsciiDigit(text[at]))
            ++at;
        return at;
    };
    auto endsWell = [&](std::size_t at) { return at == size || !IsAsciiWordChar(text[at]); };
    std::size_t fractionEnd = kNone;
    if (m.wholeEnd + 1 < size && (text[m.wholeEnd] == '.' || text[m.wholeEnd] == ',') &&
        IsAsciiDigit(text[m.wholeEnd + 1]))
        fractionEnd = digitsFrom(m.wholeEnd + 1);
    for (const bool withFraction : {true, false}) {
        if (withFraction && fractionEnd == kNone)
            continue;
        const std::size_t afterFraction = withFraction ? fractionEnd : m.wholeEnd;
        std::size_t exponentEnd = kNone;
        std::size_t exponentStart = afterFraction + 1;
        if (afterFraction < size && text[afterFraction] == 'E') {
            if (exponentStart < size && (text[exponentStart] == '+' || text[exponentStart] == '-'))
                ++exponentStart;
            const std::size_t digitsEnd = digitsFrom(exponentStart);
            if (digitsEnd > exponentStart)
                exponentEnd = digitsEnd;
        }
        for (const bool withExponent : {true, false}) {
            if (withExponent && exponentEnd == kNone)
                continue;
            const std::size_t afterExponent = withExponent ? exponentEnd : afterFraction;
            for (const bool withDegree : {true, false}) {
                if (withDegree && !DegreeAt(text, afterExponent))
                    continue;
                const std::size_t end = afterExponent + (withDegree ? 2 : 0);
                if (!endsWell(end))
                    continue;
                m.end = end;
                m.fractionStart = withFraction ? m.wholeEnd + 1 : kNone;
                m.fractionEnd = withFraction ? fractionEnd : kNone;
                m.exponentStart = withExponent ? exponentStart : kNone;
                m.exponentEnd = withExponent ? exponentEnd : kNone;
                m.degree = withDegree;
                return m;
            }
        }
    }
    return std::nullopt;
}

bool IsSeparator(char c, const NumberFormat& format)
{
    return format.Separator() == static_cast<unsigned char>(c);
}

struct NumberParts {
    std::string sign, whole, fraction, exponent;
};

NumberParts PartsOf(std::string_view text, const NumberMatch& m)
{
    auto piece = [text](std::size_t from, std::size_t to) {
        return from == kNone ? std::string() : std::string(text.substr(from, to - from));
    };
    std::string exponent;
    if (m.exponentStart != kNone) {
        // The sign belongs to the exponent's text ("E+3" gives "+3").
        std::size_t from = m.exponentStart;
        if (from > 0 && (text[from - 1] == '+' || text[from - 1] == '-'))
            --from;
        exponent = piece(from, m.exponentEnd);
    }
    return NumberParts{piece(m.start, m.signEnd), piece(m.signEnd, m.wholeEnd),
                       piece(m.fractionStart, m.fractionEnd), exponent};
}

std::string SpokenParts(Language language, const NumberParts& n)
{
    std::string spoken = n.sign + n.whole;
    if (!n.fraction.empty()) {
        std::string digits;
        if (FractionDigitByDigit(language)) {
            for (const char d : n.fraction) {
                if (!digits.empty())
                    digits += ' ';
                digits += d;
            }
        } else {
            std::size_t zeros = 0;
            while (zeros + 1 < n.fraction.size() && n.fraction[zeros] == '0')
                ++zeros;
            for (std::size_t i = 0; i < zeros; ++i)
                digits += "0 ";
            digits += n.fraction.substr(zeros);
        }
        spoken = Filled(Words(language, kDecimal), spoken, digits);
    }
    if (!n.exponent.empty()) {
        const std::string exponent = n.exponent[0] == '+' ? n.exponent.substr(1) : n.exponent;
        spoken = Filled(Words(language, kExponent), spoken, exponent);
    }
    return spoken;
}

// The parts of `text` when it is one number text with the separator of
// `format`; nothing otherwise.
std::optional<NumberParts> Parts(std::string_view text, const NumberFormat& format)
{
    const std::optional<NumberMatch> m = NumberAt(text, 0);
    if (!m || m->end != text.size() || m->degree)
        return std::nullopt;
    if (m->fractionStart != kNone && !IsSeparator(text[m->fractionStart - 1], format))
        return std::nullopt;
    return PartsOf(text, *m);
}

std::string Degrees(Language language, const std::string& spoken, const NumberParts& n)
{
    // The form of a whole number of degrees by its value; a decimal takes
    // the form of two ("22,62 градуса", "22,62 Grad").
    long count = 2;
    if (n.fraction.empty() && n.exponent.empty() && n.whole.size() <= 6)
        count = std::stol(n.whole);
    return Filled(Words(language, kDegrees, PluralForm(language, count)), spoken);
}

// The code point at byte `i` of UTF-8 `text` and its length in bytes (a
// byte that starts none is itself, one byte long).
std::pair<char32_t, std::size_t> CodePointAt(std::string_view text, std::size_t i)
{
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (length == 1 || i + length > text.size())
        return {c, 1};
    char32_t cp = c & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return {c, 1};
        cp = (cp << 6) | (next & 0x3F);
    }
    return {cp, length};
}

// The start of the code point that ends before byte `i` (i > 0).
std::size_t PreviousStart(std::string_view text, std::size_t i)
{
    std::size_t start = i - 1;
    while (start > 0 && i - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    return CodePointAt(text, start).second == i - start ? start : i - 1;
}

bool IsLowercase(char32_t c)
{
    return (c >= U'a' && c <= U'z') || c == 0xB5 || (c >= 0xDF && c <= 0xFF && c != 0xF7) ||
           (c >= 0x3AC && c <= 0x3CE) || (c >= 0x430 && c <= 0x45F);
}

// A letter (Latin, Greek or Cyrillic), a digit or the underscore.
bool IsWordChar(char32_t c)
{
    if (c < 0x80)
        return IsAsciiWordChar(static_cast<char>(c));
    if (c < 0x100)
        return c == 0xAA || c == 0xB2 || c == 0xB3 || c == 0xB5 || c == 0xB9 || c == 0xBA ||
               (c >= 0xBC && c <= 0xBE) || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
    return (c <= 0x24F) ||
           (c >= 0x370 && c <= 0x3FF && c != 0x375 && c != 0x37E && c != 0x384 && c != 0x385 &&
            c != 0x387 && c != 0x3F6) ||
           (c >= 0x400 && c <= 0x52F && (c < 0x482 || c > 0x489)) || (c >= 0x660 && c <= 0x669);
}

// A word of two vertices at `i` ("AB", not in "ABC" or "xAB").
bool SideAt(std::string_view text, std::size_t i)
{
    auto vertex = [&](std::size_t at) { return text[at] >= 'A' && text[at] <= 'C'; };
    return i + 1 < text.size() && vertex(i) && vertex(i + 1) && (i == 0 || !IsAsciiWordChar(text[i - 1])) &&
           (i + 2 == text.size() || !IsAsciiWordChar(text[i + 2]));
}

} // namespace

std::string ForSpeechText(Language language, std::string_view text)
{
    // Products first: a lowercase letter, the middle dot, a lowercase
    // letter, no word character on either side.
    constexpr char32_t kMiddleDot = 0xB7;
    std::string spoken;
    spoken.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto [first, firstLength] = CodePointAt(text, i);
        const std::size_t dot = i + firstLength;
        bool product = IsLowercase(first) && dot < text.size() && CodePointAt(text, dot).first == kMiddleDot &&
                       (i == 0 || !IsWordChar(CodePointAt(text, PreviousStart(text, i)).first));
        std::size_t end = 0;
        if (product) {
            const std::size_t second = dot + CodePointAt(text, dot).second;
            product = second < text.size() && IsLowercase(CodePointAt(text, second).first);
            if (product) {
                end = second + CodePointAt(text, second).second;
                product = end == text.size() || !IsWordChar(CodePointAt(text, end).first);
            }
            if (product) {
                spoken += text.substr(from, i - from);
                // The desktop's text (context "Speech"), marked for the
                // translation files there.
                spoken += Filled(Words(language, "%1 times %2"), std::string(text.substr(i, firstLength)),
                                 std::string(text.substr(second, end - second)));
                i = from = end;
                continue;
            }
        }
        i += firstLength;
    }
    spoken += text.substr(from);
    std::string sides;
    sides.reserve(spoken.size() + 4);
    for (std::size_t i = 0; i < spoken.size();) {
        if (SideAt(spoken, i)) {
            sides += spoken[i];
            sides += ' ';
            sides += spoken[i + 1];
            i += 2;
        } else {
            sides += spoken[i++];
        }
    }
    return sides;
}

std::string SpokenNumberText(Language language, const NumberFormat& format, std::string_view text)
{
    const std::optional<NumberParts> parts = Parts(text, format);
    return parts ? SpokenParts(language, *parts) : std::string(text);
}

std::string SpokenDegreesText(Language language, const NumberFormat& format, std::string_view number)
{
    const std::optional<NumberParts> parts = Parts(number, format);
    return parts ? Degrees(language, SpokenParts(language, *parts), *parts) : std::string(number) + kDegreeSign;
}

std::string SpokenNumbersText(Language language, const NumberFormat& format, std::string_view text)
{
    std::string spoken;
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::optional<NumberMatch> m = NumberAt(text, i);
        if (!m) {
            ++i;
            continue;
        }
        i = m->end;
        // A separator that is not the number texts' is punctuation
        // ("5, 12"): the digits after it are another number.
        if (m->fractionStart != kNone && !IsSeparator(text[m->fractionStart - 1], format))
            continue;
        spoken += text.substr(from, m->start - from);
        const NumberParts parts = PartsOf(text, *m);
        const std::string number = SpokenParts(language, parts);
        spoken += m->degree ? Degrees(language, number, parts) : number;
        from = m->end;
    }
    spoken += text.substr(from);
    return spoken;
}

} // namespace rz
