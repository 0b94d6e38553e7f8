// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/speech_texts.h"

#include "language/language.h"
#include "language/translations.h"

#include <QRegularExpression>

namespace rz {

QString ScaleArrowName(Language language, bool up)
{
    return up ? Translate(language, "Speech", QT_TRANSLATE_NOOP("Speech", "Increase scale"))
              : Translate(language, "Speech", QT_TRANSLATE_NOOP("Speech", "Decrease scale"));
}

QString ScaleRange(Language language, int min, int max)
{
    return Translate(language, "Speech",
                     QT_TRANSLATE_NOOP("Speech", "from %1 to %2"))
        .arg(min)
        .arg(max);
}

// Products are replaced first and sides afterwards, on the finished string: "AB = c·q" becomes, in
// German, "A B = c mal q".
QString ForSpeech(Language language, const QString& text)
{
    // The word boundaries admit single letters only, so "ab·c" stays as it is.
    static const QRegularExpression product(QStringLiteral("\\b([a-z])\\x{00B7}([a-z])\\b"));
    // "ABC" is left whole, because no word boundary follows its second letter.
    static const QRegularExpression side(QStringLiteral("\\b([A-C])([A-C])\\b"));
    const QString times =
        Translate(language, "Speech",
                  QT_TRANSLATE_NOOP("Speech", "%1 times %2"));
    QString spoken;
    qsizetype from = 0;
    for (auto match = product.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        // Copies the stretch between the last match and this one; for "h = c·q" that is "h = ",
        // and from then moves from 0 to 7.
        spoken += text.mid(from, m.capturedStart() - from);
        spoken += times.arg(m.captured(1), m.captured(2));
        from = m.capturedEnd();
    }
    spoken += text.mid(from);
    spoken.replace(side, QStringLiteral("\\1 \\2"));
    return spoken;
}

QString LanguageTag(Language language)
{
    // Indexed by the enumerator's number without a bounds check, so the order must follow
    // Language.
    static const char* const kTags[] = {"de", "fr", "en", "la", "ru", "nl", "es"};
    return QString::fromLatin1(kTags[static_cast<int>(language)]);
}

} // namespace rz
