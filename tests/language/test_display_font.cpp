// SPDX-License-Identifier: GPL-3.0-or-later
// The display font as the program carries it: its family, its character map,
// its Cyrillic glyphs at the Latin codes, and the Russian captions rendered
// with it, pixel for pixel against the same words in DejaVu Sans.
#include "language/display_font_text.h"
#include "language/text_table.h"
#include "language/windows1252.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <vector>

namespace rz {
namespace {

QByteArray DisplayFontData()
{
    QFile file(QStringLiteral(":/RT_RCDATA/KOVREX7T"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

class DisplayFontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        data_ = new QByteArray(DisplayFontData());
        id_ = QFontDatabase::addApplicationFontFromData(*data_);
    }
    static void TearDownTestSuite()
    {
        QFontDatabase::removeApplicationFont(id_);
        delete data_;
    }
    void SetUp() override
    {
        ASSERT_FALSE(data_->isEmpty());
        ASSERT_NE(id_, -1);
        ASSERT_TRUE(QFile::exists(QStringLiteral(RZ_DEJAVU_SANS)));
    }

    static QByteArray* data_;
    static int id_;
};
QByteArray* DisplayFontTest::data_ = nullptr;
int DisplayFontTest::id_ = -1;

QFont Font(const QString& family, int pixelSize,
           QFont::HintingPreference hinting = QFont::PreferDefaultHinting)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(hinting);
    // A character the font lacks shows as a box instead of coming from
    // another font, so a gap in the map cannot hide.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QImage Render(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 8, metrics.height() + 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(4, 4 + metrics.ascent(), text);
    return image;
}

TEST_F(DisplayFontTest, IsTheRegularFaceOfKovrex7tWith2048UnitsPerEm)
{
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(id_), QStringList{"Kovrex7t"});
    const QRawFont raw(*data_, 12);
    ASSERT_TRUE(raw.isValid());
    EXPECT_EQ(raw.familyName(), "Kovrex7t");
    EXPECT_EQ(raw.styleName(), "Regular");
    EXPECT_EQ(raw.unitsPerEm(), 2048);
    EXPECT_EQ(raw.weight(), QFont::Normal);
    EXPECT_EQ(raw.style(), QFont::StyleNormal);
    EXPECT_EQ(QFontInfo(Font("Kovrex7t", 12)).family(), "Kovrex7t");
}

TEST_F(DisplayFontTest, MapsExactlyTheCodePointsOfTheCodePage)
{
    const QRawFont raw(*data_, 12);
    std::vector<char32_t> expected;
    for (char32_t c = 0x20; c <= 0x7E; ++c)
        expected.push_back(c);
    expected.push_back(0x95);
    for (char32_t c = 0xA0; c <= 0xFF; ++c)
        expected.push_back(c);
    for (char32_t c : {0x178, 0x2C6, 0x2C7, 0x2C9, 0x2D8, 0x2D9, 0x2DA, 0x2DB, 0x2DC, 0x2DD,
                       0x37E, 0x42B, 0x490, 0x491, 0x2018, 0x2019, 0x201C, 0x201D})
        expected.push_back(c);
    ASSERT_EQ(expected.size(), 210u);

    // Below U+0020 Qt answers for the tab with the space; the font maps none.
    std::vector<char32_t> mapped;
    for (char32_t c = 0x20; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        if (raw.supportsCharacter(c))
            mapped.push_back(c);
    }
    EXPECT_EQ(mapped, expected);
}

QPainterPath Outline(const QRawFont& font, char32_t c)
{
    const QString text = QString::fromUcs4(&c, 1);
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    return glyphs.size() == 1 ? font.pathForGlyph(glyphs[0]) : QPainterPath();
}

// The letters of the Russian texts: the Latin code and the Cyrillic letter it
// shows. q, the segment's name, stays Latin.
const char kLatin[] = "abcdefghijklmnoprstuvwxyzäóéèëöüßABCDEFGHIJKLMNOPRSTUVWXYZÄÓÉÈËÖÜ";
const char kCyrillic[] = "абсдефгжийклмнопрзтушвхчцяьщъёэюыАБСДЕФГЖИЙКЛМНОПРЗТУШВХЧЦЯЬЩЪЁЭЮ";

TEST_F(DisplayFontTest, LatinCodesCarryTheOutlinesOfTheCyrillicLetters)
{
    // Outlines at 2048 pixels per em are the font units themselves: no
    // hinting, no rounding.
    const QRawFont kovrex(*data_, 2048, QFont::PreferNoHinting);
    const QRawFont dejavu(QStringLiteral(RZ_DEJAVU_SANS), 2048, QFont::PreferNoHinting);
    ASSERT_TRUE(kovrex.isValid() && dejavu.isValid());
    const std::u32string latin = QString::fromUtf8(kLatin).toStdU32String();
    const std::u32string cyrillic = QString::fromUtf8(kCyrillic).toStdU32String();
    ASSERT_EQ(latin.size(), cyrillic.size());
    for (std::size_t i = 0; i < latin.size(); ++i) {
        const QPainterPath shown = Outline(kovrex, latin[i]);
        EXPECT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown, Outline(dejavu, cyrillic[i])) << "U+" << std::hex << int(latin[i]);
    }
    // Everything else keeps its own glyph; U+0095 shows the bullet that
    // Windows-1252 puts at 0x95.
    for (char32_t c : {U'0', U'9', U',', U'q', U'Q', U'à', U'ñ', U'²', U'Ы', U'Ґ', U'’', U'”'})
        EXPECT_EQ(Outline(kovrex, c), Outline(dejavu, c)) << "U+" << std::hex << int(c);
    EXPECT_EQ(Outline(kovrex, 0x95), Outline(dejavu, 0x2022));
}

struct Caption {
    int line;               // in the text table; 0 for the stop caption
    const char* russian;    // what it must show
};

// The Russian captions as they must read. The stop caption is not in the
// table: the animation button shows it while running.
const Caption kRussian[] = {
    {97, "Прямоугольный треугольник"},
    {98, "В прямоугольном треугольнике площадь квадрата, построенного на гипотенузе, "
         "равна сумме площадей квадратов, построенных на катетах."},
    {99, "Катет а"},      {100, "Катет б"},     {101, "Гипотенуза"},  {102, "Площадь"},
    {103, "Алфа"},        {104, "Бета"},        {105, "Высота"},      {106, "Отрезок п"},
    {107, "Отрезок q"},   {108, "Масштаб"},     {109, "Язык"},        {110, "Немецкий"},
    {111, "Французский"}, {112, "Английский"},  {113, "Латинский"},   {114, "Русский"},
    {115, "Голландский"}, {116, "Испанский"},   {117, "Теорема Евклида"},
    {118, "Вычисление"},  {119, "Моделирование"},
    {0, "Стоп"},
};

// "Beta" and "Bßcota" need different letters for B: the font's contextual
// alternate shows Ve before ß, and Qt's shaping applies it.
//
// Pixel identity holds unhinted and with the fonts' own TrueType hinting,
// which the font keeps unchanged. It cannot hold under light hinting, the
// usual desktop default: there FreeType's auto-hinter takes its alignment
// zones from the glyphs of standard letters found through the character map
// ("o", "x", "p", ...), and in this font those codes show Cyrillic glyphs, so
// descenders such as those of у and р land a fraction of a pixel apart at
// small sizes. Under light hinting the words are still laid out identically.
TEST_F(DisplayFontTest, RussianCaptionsRenderPixelIdenticalToTheRussianWords)
{
    const std::vector<std::string> table = LoadTextTable();
    ASSERT_EQ(table.size(), 169u);
    for (QFont::HintingPreference hinting : {QFont::PreferNoHinting, QFont::PreferFullHinting}) {
        for (int pixels : {11, 12, 13, 19, 24, 40}) {
            for (const Caption& caption : kRussian) {
                const QString stored = caption.line == 0 ? QStringLiteral("Ctop")
                                                         : DecodeWindows1252(table[caption.line]);
                const QImage shown = Render(Font("Kovrex7t", pixels, hinting), stored);
                const QImage expected =
                    Render(Font("DejaVu Sans", pixels, hinting), QString::fromUtf8(caption.russian));
                EXPECT_TRUE(shown == expected)
                    << caption.russian << " at " << pixels << " px, hinting " << int(hinting) << " ("
                    << shown.width() << " vs " << expected.width() << " wide)";
            }
        }
    }
}

TEST_F(DisplayFontTest, RussianCaptionsKeepTheWordsLayoutUnderDefaultHinting)
{
    const std::vector<std::string> table = LoadTextTable();
    for (int pixels : {11, 12, 19}) {
        const QFontMetricsF shown(Font("Kovrex7t", pixels));
        const QFontMetricsF expected(Font("DejaVu Sans", pixels));
        EXPECT_EQ(shown.height(), expected.height());
        EXPECT_EQ(shown.ascent(), expected.ascent());
        for (const Caption& caption : kRussian) {
            const QString stored = caption.line == 0 ? QStringLiteral("Ctop")
                                                     : DecodeWindows1252(table[caption.line]);
            const QString russian = QString::fromUtf8(caption.russian);
            EXPECT_EQ(shown.horizontalAdvance(stored), expected.horizontalAdvance(russian))
                << caption.russian << " at " << pixels << " px";
        }
    }
}

// What assistive technology is told a Russian caption says is what the font
// shows: the captions read as their words, and at every code of the font's
// Latin-1 range the glyph drawn is the glyph of the letter the text names.
TEST_F(DisplayFontTest, DisplayFontTextNamesTheLettersTheFontShows)
{
    const std::vector<std::string> table = LoadTextTable();
    for (const Caption& caption : kRussian) {
        const QString stored = caption.line == 0 ? QStringLiteral("Ctop")
                                                 : DecodeWindows1252(table[caption.line]);
        EXPECT_EQ(DisplayFontText(stored), QString::fromUtf8(caption.russian)) << caption.russian;
    }

    const QRawFont kovrex(*data_, 2048, QFont::PreferNoHinting);
    const QRawFont dejavu(QStringLiteral(RZ_DEJAVU_SANS), 2048, QFont::PreferNoHinting);
    ASSERT_TRUE(kovrex.isValid() && dejavu.isValid());
    int letters = 0;
    for (char32_t code = 0x20; code <= 0xFF; ++code) {
        if (code > 0x7E && code < 0xA0)
            continue;
        const QString named = DisplayFontText(QString(QChar(char16_t(code))));
        ASSERT_EQ(named.size(), 1);
        EXPECT_EQ(Outline(kovrex, code), Outline(dejavu, named[0].unicode()))
            << "U+" << std::hex << int(code) << " named U+" << int(named[0].unicode());
        letters += named[0].unicode() != code;
    }
    EXPECT_EQ(letters, 65);  // 33 small and 32 capital letters shown as Cyrillic

    // The alternate: B is Ve before sharp s only.
    const QFont font = Font("Kovrex7t", 24, QFont::PreferNoHinting);
    const QFont reference = Font("DejaVu Sans", 24, QFont::PreferNoHinting);
    for (const char16_t* codes : {u"Bß", u"B ß", u"ßB", u"bß", u"BßB"})
        EXPECT_TRUE(Render(font, QString::fromUtf16(codes)) ==
                    Render(reference, DisplayFontText(QString::fromUtf16(codes))))
            << QString::fromUtf16(codes).toStdString();
}

TEST_F(DisplayFontTest, TheAlternateNeedsTheSharpSAfterB)
{
    const QFont font = Font("Kovrex7t", 24, QFont::PreferNoHinting);
    const QFont reference = Font("DejaVu Sans", 24, QFont::PreferNoHinting);
    EXPECT_TRUE(Render(font, "Bß") == Render(reference, QString::fromUtf8("Вы")));
    EXPECT_TRUE(Render(font, "B ß") == Render(reference, QString::fromUtf8("Б ы")));
    EXPECT_TRUE(Render(font, "ßB") == Render(reference, QString::fromUtf8("ыБ")));
    EXPECT_TRUE(Render(font, "Bo") == Render(reference, QString::fromUtf8("Бо")));
}

} // namespace
} // namespace rz
