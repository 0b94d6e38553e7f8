// SPDX-License-Identifier: GPL-3.0-or-later
// The speech texts' hand-written scans against the regular expressions they
// stand for: every text of a large set of made-up ones, with either decimal
// separator, is spoken as the patterns would have it.
#include "accessibility/speech_texts.h"
#include "engine/figure_words.h"
#include "engine/spoken_numbers.h"
#include "language/translations.h"
#include "triangle/numtext.h"

#include "number_formats.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace rz {
namespace {

// The patterns, applied as regular expressions.
QString ForSpeechByPattern(Language language, const QString& text)
{
    static const QRegularExpression product(QStringLiteral("\\b(\\p{Ll})\\x{00B7}(\\p{Ll})\\b"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression side(QStringLiteral("\\b([A-C])([A-C])\\b"));
    const QString times = Translate(language, "Speech", "%1 times %2");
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

const QRegularExpression& NumberPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        "(?<![\\w.,])(-?)(\\d+)(?:[.,](\\d+))?(?:E([+-]?\\d+))?(\\x{00B0})?(?![\\w])"));
    return pattern;
}

// Which numbers the pattern finds, as [start, end) with the degree sign
// taken or not, and the parts' texts: what the spoken text is made from.
QStringList NumbersByPattern(const QString& text)
{
    QStringList found;
    for (auto match = NumberPattern().globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        found << QStringLiteral("%1-%2:%3|%4|%5|%6|%7")
                     .arg(m.capturedStart())
                     .arg(m.capturedEnd())
                     .arg(m.captured(1), m.captured(2), m.captured(3), m.captured(4),
                          m.captured(5));
    }
    return found;
}

// A made-up text of the characters the scans look at, and some they do not.
QString MadeUp(std::mt19937& random)
{
    static const char16_t kAlphabet[] = u"0123456789012345.,.,-+E\u00B0\u00B0xe_ABCABCcqcq\u043F"
                                        u"\u00B7\u00B7\u00B7  \u00C4\u00E9\u0661Z";
    std::uniform_int_distribution<int> length(0, 14);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(kAlphabet)) - 2);
    QString text;
    for (int n = length(random); n > 0; --n)
        text += QChar(kAlphabet[pick(random)]);
    return text;
}

class SpeechScanTest : public ::testing::TestWithParam<char32_t> {
protected:
    const NumberFormat format = test::Format(GetParam());
};

TEST_P(SpeechScanTest, ProductsAndSidesAsThePatternsHaveThem)
{
    const QStringList fixed{
        "c\u00B7q", "ac\u00B7q", "c\u00B7qA", "c\u00B7\u043F", "\u00C4c\u00B7q", "c\u00B7q\u00B7p",
        "AB", "ABC", "xAB", "AB_", "\u00C4AB\u00C4", "h = \u221A(p\u00B7q), AC\u00B7CB", ""};
    for (const QString& text : fixed) {
        for (Language language : {Language::German, Language::Russian, Language::English})
            EXPECT_EQ(ForSpeech(language, text), ForSpeechByPattern(language, text)) << text.toStdString();
    }
    std::mt19937 random(31);
    for (int i = 0; i < 20000; ++i) {
        const QString text = MadeUp(random);
        ASSERT_EQ(ForSpeech(Language::German, text), ForSpeechByPattern(Language::German, text))
            << text.toStdString();
    }
}

// The core's reading of the figure's words (the web page's) is the
// desktop's: on the figure's words in every language and view, on the texts
// above and on made-up ones.
TEST(SpeechCore, ProductsAndSidesAsTheDesktopReadsThem)
{
    std::vector<std::string> texts{"c\u00B7q", "ac\u00B7q", "c\u00B7qA", "c\u00B7\u043F", "\u00C4c\u00B7q",
                                   "c\u00B7q\u00B7p", "AB", "ABC", "xAB", "AB_", "\u00C4AB\u00C4",
                                   "h = \u221A(p\u00B7q), AC\u00B7CB", "\u0661c\u00B7q", "c\u00B7q\u0661", ""};
    for (int language = 0; language < kLanguageCount; ++language) {
        for (const bool legTheorem : {false, true}) {
            for (const FigureWordNumbers& n : {FigureWordNumbers{"3", "4", "5", "2.4", "1.8", "3.2"},
                                               FigureWordNumbers{"5", "12", "13", "4 Komma 6 1 5", "1,923", "11.08"}}) {
                const FigureWords words = DescribeFigureWords(language, n, legTheorem);
                texts.push_back(words.name);
                texts.push_back(words.description);
            }
        }
    }
    std::mt19937 random(77);
    for (int i = 0; i < 20000; ++i)
        texts.push_back(MadeUp(random).toStdString());
    for (Language language : kLanguages) {
        for (const std::string& text : texts)
            ASSERT_EQ(ForSpeechText(language, text), ForSpeech(language, QString::fromStdString(text)).toStdString())
                << text;
    }
}

// The number texts spoken as the pattern finds them: each number the pattern
// finds (with a separator of the number texts) becomes its spoken form, the
// rest of the text stays; so the spoken text by pattern is made here from the
// pattern's matches and the functions for one number.
QString SpokenNumbersByPattern(Language language, const NumberFormat& format, const QString& text)
{
    QString spoken;
    qsizetype from = 0;
    const char32_t separator = format.Separator();
    for (auto match = NumberPattern().globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        if (!m.captured(3).isEmpty() &&
            text[m.capturedStart(3) - 1] != QChar(static_cast<char16_t>(separator)))
            continue;
        spoken += text.mid(from, m.capturedStart() - from);
        const QString number = m.captured(0).chopped(m.captured(5).isEmpty() ? 0 : 1);
        spoken += m.captured(5).isEmpty() ? SpokenNumber(language, format, number)
                                          : SpokenDegrees(language, format, number);
        from = m.capturedEnd();
    }
    return spoken + text.mid(from);
}

TEST_P(SpeechScanTest, NumbersAsThePatternFindsThem)
{
    const QStringList fixed{"4.615", "4,615", "-1.235E4", "1.235E+4", "1.2E-3x", "5.3x", "5\u00B0C",
                            "22.62\u00B0", "a5", ".5", "5.", "5, 12", "1.2.3", "45\u00B0 und 3",
                            "5E", "5E+", "5.3E", "_7", "7_", "\u00C47", "3,4\u00B0"};
    for (const QString& text : fixed) {
        for (Language language : {Language::German, Language::French, Language::Russian}) {
            EXPECT_EQ(SpokenNumbers(language, format, text), SpokenNumbersByPattern(language, format, text))
                << text.toStdString();
        }
        // One number alone: what the pattern finds spanning the whole text.
        const QStringList numbers = NumbersByPattern(text);
        const bool one = numbers.size() == 1 &&
                         numbers[0].startsWith(QStringLiteral("0-%1:").arg(text.size())) &&
                         !numbers[0].endsWith(QChar(0x00B0));
        if (!one)
            EXPECT_EQ(SpokenNumber(Language::German, format, text), text) << text.toStdString();
    }
    std::mt19937 random(1031);
    for (int i = 0; i < 20000; ++i) {
        const QString text = MadeUp(random);
        ASSERT_EQ(SpokenNumbers(Language::German, format, text), SpokenNumbersByPattern(Language::German, format, text))
            << text.toStdString();
        ASSERT_EQ(SpokenNumbers(Language::French, format, text), SpokenNumbersByPattern(Language::French, format, text))
            << text.toStdString();
    }
}

// Every value text the reference tables of the number texts hold (four
// significant digits, as the value labels show them), with the format's
// separator.
std::vector<QString> ValueTexts(const NumberFormat& format)
{
    std::vector<QString> texts;
    for (const char* name : {"format_double.tsv", "format_extended.tsv"}) {
        std::ifstream in(std::string(RZ_NUMREF_DIR) + "/" + name);
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#')
                continue;
            std::istringstream fields(line);
            std::string bits, text;
            std::getline(fields, bits, '\t');
            std::getline(fields, text, '\t');
            QString value = QString::fromStdString(text);
            if (format.Separator() == U',')
                value.replace(u'.', u',');
            texts.push_back(value);
        }
    }
    return texts;
}

// One number text in the words of the desktop's own translations (Qt's
// translator over the compiled translation files, its plural rules and
// QString::arg), as the window's accessible texts were first made.
QString WordsByTranslation(Language language, const QString& text, bool degrees)
{
    static const QRegularExpression number(
        QStringLiteral("^(-?\\d+)(?:[.,](\\d+))?(?:E\\+?(-?\\d+))?$"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return degrees ? text + QChar(0x00B0) : text;  // "INF", "NAN"
    QString spoken = m.captured(1);
    const QString fraction = m.captured(2);
    if (!fraction.isEmpty()) {
        QString digits;
        const bool oneByOne = language != Language::French && language != Language::Russian &&
                              language != Language::Spanish;
        if (oneByOne) {
            for (QChar d : fraction)
                digits += (digits.isEmpty() ? QString() : QStringLiteral(" ")) + d;
        } else {
            qsizetype zeros = 0;
            while (zeros + 1 < fraction.size() && fraction[zeros] == u'0')
                ++zeros;
            digits = QStringLiteral("0 ").repeated(zeros) + fraction.mid(zeros);
        }
        spoken = Translate(language, "SpokenNumber", "%1 point %2").arg(spoken, digits);
    }
    if (!m.captured(3).isEmpty())
        spoken = Translate(language, "SpokenNumber", "%1 times ten to the power of %2").arg(spoken, m.captured(3));
    if (!degrees)
        return spoken;
    const QString whole = m.captured(1).startsWith(u'-') ? m.captured(1).mid(1) : m.captured(1);
    const int count = fraction.isEmpty() && m.captured(3).isEmpty() && whole.size() <= 6 ? whole.toInt() : 2;
    return Translate(language, "SpokenNumber", "%1 degrees", count).arg(spoken);
}

TEST_P(SpeechScanTest, CoreWordsAreTheDesktopTranslations)
{
    const std::vector<QString> texts = ValueTexts(format);
    ASSERT_GT(texts.size(), 15000u);
    // Whole numbers of degrees of every plural form, beside the tables'.
    std::vector<QString> angles;
    for (int n : {0, 1, 2, 3, 4, 5, 11, 12, 14, 15, 21, 22, 25, 90, 101, 111, 112, 121, 1000001})
        angles.push_back(QString::number(n));
    angles.insert(angles.end(), texts.begin(), texts.begin() + 2000);
    for (Language language : kLanguages) {
        SCOPED_TRACE(LanguageTag(language).toStdString());
        for (const QString& text : texts) {
            const std::string utf8 = text.toStdString();
            ASSERT_EQ(SpokenNumberText(language, format, utf8),
                      WordsByTranslation(language, text, false).toStdString());
        }
        for (const QString& text : angles) {
            const std::string utf8 = text.toStdString();
            ASSERT_EQ(SpokenDegreesText(language, format, utf8),
                      WordsByTranslation(language, text, true).toStdString());
            const QString line = QStringLiteral("Alpha %1\u00B0, q %2").arg(text, texts[text.size() % 97]);
            ASSERT_EQ(SpokenNumbersText(language, format, line.toStdString()),
                      QStringLiteral("Alpha %1, q %2")
                          .arg(WordsByTranslation(language, text, true),
                               WordsByTranslation(language, texts[text.size() % 97], false))
                          .toStdString());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, SpeechScanTest, ::testing::Values(U'.', U','));

} // namespace
} // namespace rz
