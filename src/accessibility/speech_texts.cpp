// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/speech_texts.h"

#include "engine/spoken_numbers.h"
#include "language/language.h"
#include "language/translations.h"
#include "triangle/numtext.h"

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

// The numbers' words are the core's (engine/spoken_numbers.h), which the
// web page speaks with too; here over QString.
QString SpokenNumber(Language language, const NumberFormat& format, const QString& text)
{
    return QString::fromStdString(SpokenNumberText(language, format, text.toStdString()));
}

QString SpokenDegrees(Language language, const NumberFormat& format, const QString& number)
{
    return QString::fromStdString(SpokenDegreesText(language, format, number.toStdString()));
}

QString SpokenNumbers(Language language, const NumberFormat& format, const QString& text)
{
    return QString::fromStdString(SpokenNumbersText(language, format, text.toStdString()));
}

QString LanguageTag(Language language)
{
    const std::string_view code = LanguageCode(language);
    return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

} // namespace rz
