// SPDX-License-Identifier: GPL-3.0-or-later
// The text table as compiled into the program, and the Windows-1252 decoding
// that turns its bytes into captions.
#include "language/text_table.h"
#include "language/windows1252.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <algorithm>
#include <string>
#include <vector>

namespace rz {
namespace {

// The stored bytes of a text written here in UTF-8, so that the expected
// texts read as the words they are. Only for texts within Latin-1, where
// Windows-1252 and Latin-1 agree.
std::string Cp1252(const char* utf8)
{
    const QString text = QString::fromUtf8(utf8);
    for (QChar c : text) {
        if (c.unicode() > 0xFF || (c.unicode() >= 0x80 && c.unicode() < 0xA0))
            ADD_FAILURE() << "not a Latin-1 text: " << utf8;
    }
    return text.toLatin1().toStdString();
}

class TextTableTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { table_ = new std::vector<std::string>(LoadTextTable()); }
    static void TearDownTestSuite() { delete table_; }
    static const std::string& Line(int n) { return table_->at(static_cast<std::size_t>(n)); }
    static std::vector<std::string>* table_;
};
std::vector<std::string>* TextTableTest::table_ = nullptr;

TEST_F(TextTableTest, SevenSectionsUnderTheirGermanHeadersThenTheClosingLine)
{
    ASSERT_EQ(table_->size(), 169u);
    // The headers keep their own spellings ("Französich", "Niederländsch").
    const char* headers[kLanguageCount] = {"[Deutsch", "[Französich", "[Englisch", "[Latein",
                                           "[Russisch", "[Niederländsch", "[Spanisch"};
    for (int i = 0; i < kLanguageCount; ++i)
        EXPECT_EQ(Line(kTextTableSectionLength * i), Cp1252(headers[i])) << "section " << i;
    EXPECT_EQ(Line(168), "[");
    // No other line looks like a header.
    for (int n = 0; n < 168; ++n) {
        if (n % kTextTableSectionLength != 0) {
            EXPECT_NE(Line(n).front(), '[') << "line " << n;
        }
    }
}

TEST_F(TextTableTest, EveryLineIsOneTrimmedLineOfPrintableBytes)
{
    std::size_t longest = 0;
    for (int n = 0; n < kTextTableLineCount; ++n) {
        const std::string& line = Line(n);
        ASSERT_FALSE(line.empty()) << "line " << n;
        EXPECT_NE(line.front(), ' ') << "line " << n;
        EXPECT_NE(line.back(), ' ') << "line " << n;
        for (unsigned char c : line)
            EXPECT_TRUE(c >= 0x20 && c != 0x7F) << "line " << n << " byte " << int(c);
        longest = std::max(longest, line.size());
    }
    EXPECT_EQ(longest, 154u);
}

TEST_F(TextTableTest, ApostropheAndSuperscriptsAreSingleWindows1252Bytes)
{
    EXPECT_EQ(std::count(Line(26).begin(), Line(26).end(), '\x92'), 1);
    EXPECT_NE(Line(26).find("l\x92hypot\xe9nuse"), std::string::npos);
    EXPECT_EQ(std::count(Line(74).begin(), Line(74).end(), '\xb2'), 3);
    EXPECT_NE(Line(74).find("AC\xb2 + BC\xb2 = AB\xb2."), std::string::npos);
    // As captions they become U+2019 and U+00B2.
    EXPECT_TRUE(DecodeWindows1252(Line(26)).contains(QString::fromUtf8("l’hypoténuse")));
    EXPECT_EQ(DecodeWindows1252(Line(74)).count(QChar(0x00B2)), 3);
}

// The display font draws the Russian section; these are the codes it gives
// Cyrillic letters and the digits, blanks and punctuation it keeps.
TEST_F(TextTableTest, RussianSectionUsesOnlyTheDisplayFontsCodes)
{
    for (int n = 97; n <= 119; ++n) {
        for (unsigned char c : Line(n)) {
            const bool ascii = c >= 0x20 && c <= 0x7A;
            const bool letter = c == 0xC4 || c == 0xDF || c == 0xE4 || c == 0xE9 || c == 0xF3;
            EXPECT_TRUE(ascii || letter) << "line " << n << " byte " << int(c);
        }
    }
}

struct LanguageName {
    int section;    // the language the name is written in
    int language;   // the language it names
    const char* text;
};

// Line 24*i+14+j names language j in language i.
TEST_F(TextTableTest, ItemLinesNameTheLanguagesInTheSectionsLanguage)
{
    const LanguageName names[] = {
        {2, 0, "German"},   {6, 0, "Alemán"},      {4, 4, "Rucckij"},
        {0, 0, "Deutsch"},  {1, 1, "Français"},    {2, 2, "English"},   {3, 3, "Latina"},
        {5, 5, "Nederlands"}, {6, 6, "Español"},
        {0, 4, "Russisch"}, {1, 4, "Russe"},       {2, 4, "Russian"},   {3, 4, "Orientalum lingua"},
        {5, 4, "Russisch"}, {6, 4, "Ruso"},
        {0, 5, "Niederländisch"}, {0, 1, "Französisch"}, {4, 0, "Nemezkij"}, {4, 6, "Icpanckij"},
    };
    for (const LanguageName& name : names)
        EXPECT_EQ(Line(24 * name.section + 14 + name.language), Cp1252(name.text))
            << "section " << name.section << " language " << name.language;
}

TEST_F(TextTableTest, ScaleCaptionsCarryNoRatio)
{
    const char* scale[kLanguageCount] = {"Maßstab", "Échelle", "Scale", "Modulus",
                                         "Macvtab", "Maatstaf", "Escala"};
    for (int i = 0; i < kLanguageCount; ++i)
        EXPECT_EQ(Line(24 * i + 12), Cp1252(scale[i])) << "section " << i;
}

TEST(SplitTextTable, KeepsBytesAndEmptyLinesAndAnUnterminatedLastLine)
{
    using Lines = std::vector<std::string>;
    EXPECT_EQ(SplitTextTable(""), Lines{});
    EXPECT_EQ(SplitTextTable("a\n"), Lines{"a"});
    EXPECT_EQ(SplitTextTable("a\n\nb"), (Lines{"a", "", "b"}));
    EXPECT_EQ(SplitTextTable(" x\r\n\x92\n"), (Lines{" x\r", "\x92"}));
    EXPECT_EQ(SplitTextTable(std::string_view("a\0b\n", 4)), Lines{std::string("a\0b", 3)});
}

// glibc's converter as an independent reference for the assigned codes.
char16_t ReferenceDecode(unsigned char byte, bool* assigned)
{
    iconv_t cd = iconv_open("UTF-16LE", "WINDOWS-1252");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        *assigned = false;
        return 0;
    }
    char in[1] = {static_cast<char>(byte)};
    unsigned char out[4] = {};
    char* inp = in;
    char* outp = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1, outLeft = sizeof out;
    *assigned = iconv(cd, &inp, &inLeft, &outp, &outLeft) != static_cast<std::size_t>(-1)
                && outLeft == 2;
    iconv_close(cd);
    return static_cast<char16_t>(out[0] | (out[1] << 8));
}

TEST(Windows1252, EveryByteDecodesToItsCodePoint)
{
    int checkedAgainstReference = 0;
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const char16_t got = Windows1252ToUnicode(byte);
        bool assigned = false;
        const char16_t reference = ReferenceDecode(byte, &assigned);
        if (assigned) {
            EXPECT_EQ(int(got), int(reference)) << "byte " << b;
            ++checkedAgainstReference;
        } else if (b < 0x80 || b >= 0xA0) {
            EXPECT_EQ(int(got), b) << "byte " << b;
        }
    }
    // The reference knows all but the five unassigned codes.
    EXPECT_EQ(checkedAgainstReference, 251);
    for (int unassigned : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(int(Windows1252ToUnicode(static_cast<unsigned char>(unassigned))), unassigned);
    EXPECT_EQ(int(Windows1252ToUnicode(0x80)), 0x20AC);
    EXPECT_EQ(int(Windows1252ToUnicode(0x92)), 0x2019);
    EXPECT_EQ(int(Windows1252ToUnicode(0x9F)), 0x0178);
    EXPECT_EQ(int(Windows1252ToUnicode(0xB2)), 0x00B2);
}

TEST(Windows1252, DecodesWholeTextsIncludingNulBytes)
{
    EXPECT_EQ(DecodeWindows1252("Ma\xdfstab 1: "), QString::fromUtf8("Maßstab 1: "));
    EXPECT_EQ(DecodeWindows1252("\x93x\x94 \x85"), QString::fromUtf8("“x” …"));
    EXPECT_EQ(DecodeWindows1252(std::string_view("a\0b", 3)).size(), 3);
    EXPECT_TRUE(DecodeWindows1252("").isEmpty());
}

} // namespace
} // namespace rz
