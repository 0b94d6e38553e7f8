// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/speech_texts.h"

#include "language/language.h"
#include "language/translations.h"
#include "triangle/numtext.h"

#include <QRegularExpression>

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

QString ForSpeech(Language language, const QString& text)
{
    // Latin or Cyrillic letters ("c·p", Russian "c·п").
    static const QRegularExpression product(QStringLiteral("\\b(\\p{Ll})\\x{00B7}(\\p{Ll})\\b"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression side(QStringLiteral("\\b([A-C])([A-C])\\b"));
    const QString times =
        Translate(language, "Speech",
                  //: spoken for a product of two lengths written c·q; %1 and %2 are single letters
                  QT_TRANSLATE_NOOP("Speech", "%1 times %2"));
    QString spoken;
    qsizetype from = 0;
    for (auto match = product.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        spoken += text.mid(from, m.capturedStart() - from);
        spoken += times.arg(m.captured(1), m.captured(2));
        from = m.capturedEnd();
    }
    spoken += text.mid(from);
    spoken.replace(side, QStringLiteral("\\1 \\2"));
    return spoken;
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

// A number text: sign, whole part, separator and digits, exponent. The
// separator is the one the number texts are written with now.
const QRegularExpression& NumberPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("(?<![\\w.,])(-?)(\\d+)(?:[.,](\\d+))?(?:E([+-]?\\d+))?(\\x{00B0})?(?![\\w])"));
    return pattern;
}

bool IsSeparator(QChar c)
{
    const char32_t separator = DecimalSeparator();
    return separator <= 0xFFFF && c == QChar(static_cast<char16_t>(separator));
}

struct NumberParts {
    QString sign, whole, fraction, exponent;
};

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

// The parts of `text` when it is one number text with the current
// separator; nothing otherwise.
std::optional<NumberParts> Parts(const QString& text)
{
    const QRegularExpressionMatch m = NumberPattern().match(text);
    if (!m.hasMatch() || m.capturedStart() != 0 || m.capturedEnd() != text.size() ||
        !m.captured(5).isEmpty())
        return std::nullopt;
    if (!m.captured(3).isEmpty() && !IsSeparator(text[m.capturedStart(3) - 1]))
        return std::nullopt;
    return NumberParts{m.captured(1), m.captured(2), m.captured(3), m.captured(4)};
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

QString SpokenNumber(Language language, const QString& text)
{
    const std::optional<NumberParts> parts = Parts(text);
    return parts ? SpokenParts(language, *parts) : text;
}

QString SpokenDegrees(Language language, const QString& number)
{
    const std::optional<NumberParts> parts = Parts(number);
    return parts ? Degrees(language, SpokenParts(language, *parts), *parts)
                 : number + QChar(0x00B0);
}

QString SpokenNumbers(Language language, const QString& text)
{
    QString spoken;
    qsizetype from = 0;
    for (auto match = NumberPattern().globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        // A separator that is not the number texts' is punctuation
        // ("5, 12"): the pattern's digits after it are another number.
        if (!m.captured(3).isEmpty() && !IsSeparator(text[m.capturedStart(3) - 1]))
            continue;
        spoken += text.mid(from, m.capturedStart() - from);
        const NumberParts parts{m.captured(1), m.captured(2), m.captured(3), m.captured(4)};
        const QString number = SpokenParts(language, parts);
        spoken += m.captured(5).isEmpty() ? number : Degrees(language, number, parts);
        from = m.capturedEnd();
    }
    return spoken + text.mid(from);
}

QString LanguageTag(Language language)
{
    const std::string_view code = LanguageCode(language);
    return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

} // namespace rz
