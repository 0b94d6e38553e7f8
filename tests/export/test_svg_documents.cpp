// SPDX-License-Identifier: GPL-3.0-or-later
// The SVG documents the program writes, byte for byte: each case's file is
// compared with the document kept in tests/export/svg_documents/, recorded
// from the writer the program had on Qt's XML writer and the font's own
// metrics (the command line's export in each language and with every
// worksheet option, the window's "Save figure as", and the writer's odd
// texts and empty areas). A difference writes the document found beside the
// test (svg_documents_found/<case>.svg) for comparison.
#include "export_fixture.h"
#include "process_start.h"

#include "figure/figure_svg.h"
#include "output/decimal_text.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <cmath>
#include <random>
#include <vector>

namespace rz::test {
namespace {

QByteArray Kept(const char* name)
{
    QFile f(QStringLiteral(RZ_SVG_DOCUMENTS "/%1.svg").arg(QString::fromLatin1(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

::testing::AssertionResult AsKept(const char* name, const QByteArray& found)
{
    const QByteArray kept = Kept(name);
    if (!kept.isEmpty() && kept == found)
        return ::testing::AssertionSuccess();
    QDir().mkpath(QStringLiteral("svg_documents_found"));
    QFile out(QStringLiteral("svg_documents_found/%1.svg").arg(QString::fromLatin1(name)));
    if (out.open(QIODevice::WriteOnly))
        out.write(found);
    if (kept.isEmpty())
        return ::testing::AssertionFailure() << "no document kept for " << name;
    qsizetype at = 0;
    while (at < kept.size() && at < found.size() && kept[at] == found[at])
        ++at;
    return ::testing::AssertionFailure() << name << ": differs from byte " << at << " on ("
                                         << kept.size() << " bytes kept, " << found.size() << " found; "
                                         << QDir::current().absoluteFilePath(out.fileName()).toStdString() << ")";
}

struct CommandCase {
    const char* name;
    const char* lang;
    QStringList options;  // beyond --export FILE.svg
};

// clang-format off
const CommandCase kCommandCases[] = {
    // The golden figures.
    {"start", "C.UTF-8", {}},
    {"start_leg_theorem", "C.UTF-8", {"--leg-theorem"}},
    {"scale_42_ties_to_even", "C.UTF-8", {"--scale", "42"}},
    {"legs_5_12_off_the_area", "C.UTF-8", {"--leg-a", "5", "--leg-b", "12", "--leg-theorem"}},
    {"legs_1_5_and_2_at_100", "C.UTF-8", {"--leg-a", "1.5", "--leg-b", "2", "--scale", "100"}},
    {"small_legs_leg_theorem_at_5", "C.UTF-8", {"--leg-a", "0.7", "--leg-b", "0.3", "--scale", "5", "--leg-theorem"}},
    {"scale_5", "C.UTF-8", {"--scale", "5"}},
    {"scale_100_leg_theorem", "C.UTF-8", {"--scale", "100", "--leg-theorem"}},
    // Extreme legs: far off the area, and a figure of one pixel.
    {"legs_1e9_and_3", "C.UTF-8", {"--leg-a", "1e9", "--leg-b", "3"}},
    {"legs_1e-9_and_5e-324", "C.UTF-8", {"--leg-a", "1e-9", "--leg-b", "5e-324", "--leg-theorem"}},
    {"legs_12345.678_and_0.001", "C.UTF-8", {"--leg-a", "12345.678", "--leg-b", "0.001"}},
    // The words in every language.
    {"german", "de_DE.UTF-8", {"--leg-a", "2.5", "--leg-b", "6"}},
    {"french", "fr_FR.UTF-8", {"--leg-a", "2.5", "--leg-b", "6", "--leg-theorem"}},
    {"english", "en_GB.UTF-8", {"--leg-a", "2.5", "--leg-b", "6"}},
    {"latin", "la.UTF-8", {"--leg-a", "2.5", "--leg-b", "6", "--leg-theorem"}},
    {"russian", "ru_RU.UTF-8", {"--leg-a", "2.5", "--leg-b", "6"}},
    {"dutch", "nl_NL.UTF-8", {"--leg-a", "2.5", "--leg-b", "6", "--leg-theorem"}},
    {"spanish", "es_ES.UTF-8", {"--leg-a", "2.5", "--leg-b", "6"}},
    // The worksheet's options: sizes, the fitting scale, the crop, true size, the ratio (no
    // part of an SVG).
    {"size_640x480", "C.UTF-8", {"--size", "640x480", "--leg-theorem"}},
    {"size_1x1", "C.UTF-8", {"--size", "1x1"}},
    {"size_37x23", "C.UTF-8", {"--size", "37x23", "--scale", "9"}},
    {"size_2000x100_fit", "C.UTF-8", {"--size", "2000x100", "--scale", "fit"}},
    {"crop", "C.UTF-8", {"--crop"}},
    {"crop_off_the_area", "C.UTF-8", {"--crop", "--leg-a", "5", "--leg-b", "12"}},
    {"unit_mm_10", "C.UTF-8", {"--unit-mm", "10"}},
    {"unit_mm_2.5_crop", "C.UTF-8", {"--unit-mm", "2.5", "--crop", "--leg-theorem"}},
    {"unit_mm_0.01_crop_scale_100", "C.UTF-8", {"--unit-mm", "0.01", "--crop", "--scale", "100"}},
    // Halves at the fifth decimal (409 / 32 mm) are rounded up.
    {"unit_mm_1.25_crop", "C.UTF-8", {"--unit-mm", "1.25", "--crop"}},
    {"ratio_3", "C.UTF-8", {"--ratio", "3"}},
};
// clang-format on

TEST(SvgDocuments, CommandLineExport)
{
    RZ_SKIP_UNLESS_PROCESSES_START();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const CommandCase& c : kCommandCases) {
        SCOPED_TRACE(c.name);
        const QString file = QString::fromLatin1(c.name) + QStringLiteral(".svg");
        const Outcome run = RunProgram(QStringList{QStringLiteral("--export"), file} + c.options,
                                       QString::fromLatin1(c.lang), dir.path());
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        QFile f(dir.filePath(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(AsKept(c.name, f.readAll()));
    }
}

// The window's "Save figure as" in its language, with its crop and true size.
TEST_F(ExportTest, SvgDocumentsOfTheWindow)
{
    struct WindowCase {
        const char* name;
        FigureCase figure;
        int language;
        bool crop, trueSize;
    };
    const WindowCase cases[] = {
        {"window_start", {"start", "3", "4", 40, false}, 0, false, false},
        {"window_russian_leg_theorem", {"leg_theorem", "3", "4", 40, true}, 4, false, false},
        {"window_crop_true_size", {"crop", "1.5", "2", 60, false}, 2, true, true},
        {"window_crop", {"crop", "0.7", "0.3", 5, true}, 6, true, false},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        form_->RadioGroup1->SetItemIndex(c.language);
        form_->RadioGroup1Click(nullptr);
        SetFigure(c.figure);
        menu_->SetCrop(c.crop);
        menu_->SetTrueSize(c.trueSize);
        const QString path = Path(QString::fromLatin1(c.name) + QStringLiteral(".svg"));
        ASSERT_TRUE(menu_->SaveFigureTo(path));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(AsKept(c.name, f.readAll()));
    }
    EXPECT_TRUE(reports_.empty());
}

// Texts with XML's markup characters, line ends, tabs and characters XML
// does not hold, none at all, and areas without pixels.
TEST(SvgDocuments, OddTextsAndEmptyAreas)
{
    struct Case {
        const char* name;
        FigureInput in;
        const char16_t* title;
        const char16_t* description;
        const char16_t* language;
        bool crop = false;
        double unitMm = 0;
    };
    const Case cases[] = {
        {"texts_none", {791, 612, 40, 4.0, 5.0, false}, u"", u"", u""},
        {"texts_xml_escapes", {791, 612, 40, 4.0, 5.0, true}, u"<a & \"b\"> 'c'", u"x < y & \"z\" > 'w'", u"ru"},
        {"texts_white_space", {791, 612, 40, 4.0, 5.0, false}, u"a\tb\nc\rd", u"line\nbreak\ttab\r\nend  ", u"en"},
        {"texts_control", {791, 612, 40, 4.0, 5.0, false}, u"a\x01" u"b\x0b" u"c\x0c" u"d\x1b" u"e\x1f" u"f",
         u"x\x7f" u"y\x85" u"z", u"de"},
        {"texts_beyond_ascii", {791, 612, 40, 4.0, 5.0, false}, u"Прямоугольный треугольник × ÷ ° √", u"𝑎² + 𝑏² = 𝑐² \ufeff\ufffd", u"la"},
        {"area_0x0", {0, 0, 40, 4.0, 5.0, false}, u"nothing", u"", u"es"},
        {"area_791x0", {791, 0, 40, 4.0, 5.0, false}, u"", u"a line", u""},
        {"area_0x0_crop_true_size", {0, 0, 40, 4.0, 5.0, false}, u"", u"", u"nl", true, 10},
        {"area_1x612_crop", {1, 612, 40, 4.0, 5.0, true}, u"t", u"d", u"fr", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FigureOutput out;
        out.title = QString::fromUtf16(c.title);
        out.description = QString::fromUtf16(c.description);
        out.language = QString::fromUtf16(c.language);
        out.crop = c.crop;
        out.unitMm = c.unitMm;
        EXPECT_TRUE(AsKept(c.name, FigureFileBytes(c.in, FigureFormat::Svg, out)));
    }
}

// The document's numbers are those of the output's other texts (Qt's
// formatting, output/decimal_text.h): halves at the fifth decimal, values
// next to them, large, small and negative ones.
TEST(SvgDocuments, NumbersAsTheOutputWritesThem)
{
    std::vector<double> values = {0,       -0.0,    0.5,      -0.5,     0.00005, -0.00005, 0.000049999,
                                  9.99995, -9.99995, 12.78125, 13.78125, 1e-300,  4e15,     9007199254740991.5,
                                  9007199254740992.0, 1.8e19, -2147483648.5, 1474836876, 0.1, 1.0 / 3};
    // The halves a double holds exactly are the odd 32nds; with their neighbours.
    for (int k = 1; k < 64; k += 2)
        for (const double whole : {0.0, 1.0, -37.0, 409.0, 123456.0, -4194304.0}) {
            const double half = whole + (whole < 0 ? -k : k) / 32.0;
            values.insert(values.end(), {half, std::nextafter(half, 0.0), std::nextafter(half, 2 * half)});
        }
    std::mt19937_64 random(2027);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 20000; ++i)
        values.push_back(std::ldexp(unit(random), static_cast<int>(random() % 70) - 20));
    for (const double v : values)
        EXPECT_EQ(SvgNumber(v), DecimalText(v, 4).toStdString()) << std::hexfloat << v;
}

// Characters XML cannot hold at all (U+FFFE, U+FFFF, a lone surrogate) are
// left out or replaced, and the rest of the document stays as it is.
TEST(SvgDocuments, WhatXmlCannotHoldLeavesAWellFormedDocument)
{
    FigureOutput out;
    out.title = QString::fromUtf16(u"a\xfffe" u"b\xffff" u"c\xd800" u"d");
    out.description = QString::fromUtf16(u"e\xdc00" u"f\x01" u"g");
    out.language = QStringLiteral("de");
    const FigureInput in{791, 612, 40, 4.0, 5.0, false};
    const QByteArray svg = FigureFileBytes(in, FigureFormat::Svg, out);
    QXmlStreamReader xml(svg);
    QString title, desc;
    int texts = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("title"))
            title = xml.readElementText();
        else if (xml.name() == QLatin1String("desc"))
            desc = xml.readElementText();
        else if (xml.name() == QLatin1String("text"))
            texts += !xml.readElementText().isEmpty();
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // The lone surrogates as one replacement each.
    EXPECT_TRUE(title.startsWith(QStringLiteral("abc")) && title.endsWith(QLatin1Char('d')) && title.size() == 5)
        << title.toStdString();
    EXPECT_TRUE(desc.startsWith(QLatin1Char('e')) && desc.endsWith(QStringLiteral("fg")) && desc.size() == 4)
        << desc.toStdString();
    for (const QChar c : title + desc)
        EXPECT_FALSE(c.isSurrogate() || c.isNonCharacter()) << static_cast<unsigned>(c.unicode());
    EXPECT_EQ(texts, 3);
    // Beyond the texts, the document of the same texts without those characters.
    out.title = QStringLiteral("abcd");
    out.description = QStringLiteral("efg");
    const QByteArray plain = FigureFileBytes(in, FigureFormat::Svg, out);
    EXPECT_EQ(svg.mid(svg.indexOf("<defs>")), plain.mid(plain.indexOf("<defs>")));
}

} // namespace
} // namespace rz::test
