// SPDX-License-Identifier: GPL-3.0-or-later
// The recalculation's first half: legs and defaults, the seven values, the
// order of the writes and what an error leaves behind.
#include "fake_fields.h"
#include "number_formats.h"

#include "errors/errors.h"
#include "triangle/numtext.h"
#include "engine/recalculation.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace rz {
namespace {

using test::FakeFields;
using Leg = TriangleFields::Leg;
using Value = TriangleFields::Value;
using Captions = std::array<std::string, kValueCount>;  // the value labels, by Value

const Captions kUnchanged = {"...", "...", "...", "...", "...", "...", "..."};
// Legs 3 and 4: c, area, alpha, beta, h, p, q.
const Captions k345 = {"5", "6", "36.87\u00B0", "53.13\u00B0", "2.4", "1.8", "3.2"};

// ---------------------------------------------------------------------------
// Values shown for valid legs.

struct Case {
    // Becomes the last part of the generated test's name, so it must be unique in its list and
    // hold only characters that GoogleTest allows there.
    const char* name;
    const char* a;
    const char* b;
    Captions captions;
    // Without this, GoogleTest would describe a failing row by its raw bytes.
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

class ShownValues : public ::testing::TestWithParam<Case> {};

TEST_P(ShownValues, LabelsShowFourSignificantDigits)
{
    FakeFields f(GetParam().a, GetParam().b);
    ComputeTriangleValues(f, NumberFormat());
    EXPECT_EQ(f.Captions(), GetParam().captions);
}

// In TinyAndHuge the height would be a * b / c = 1e-200 by the direct formula. The label shows 0
// because the height comes from the stored p and q, and p, about 1e-600, has already become zero.
INSTANTIATE_TEST_SUITE_P(
    Legs, ShownValues,
    ::testing::Values(
        Case{"ThreeFour", "3", "4", k345},
        Case{"OneOne", "1", "1",
             {"1.414", "0.5", "45\u00B0", "45\u00B0", "0.7071", "0.7071", "0.7071"}},
        Case{"BlanksAroundNumbers", " 3 ", "4 ", k345},
        // alpha and p underflow to zero when stored, without an error.
        Case{"TinyAndHuge", "1e-200", "1e200",
             {"1E200", "0.5", "0\u00B0", "90\u00B0", "0", "0", "1E200"}}),
    [](const auto& row) { return std::string(row.param.name); });

// Every comparison is exact, without a tolerance, so a change in where a value is rounded to a
// double shows up here even when the four-digit labels stay the same.
TEST(ShownValues, ReturnsTheStoredDoublesForTheDrawing)
{
    FakeFields f("3", "4", 55);
    const TriangleValues v = ComputeTriangleValues(f, NumberFormat());
    EXPECT_EQ(v.scale, 55);
    EXPECT_EQ(v.a, 3.0);
    EXPECT_EQ(v.b, 4.0);
    EXPECT_EQ(v.c, 5.0);
    EXPECT_EQ(v.area, 6.0);
    EXPECT_EQ(v.alpha, 36.86989764584402);
    // Beta is 90 minus the stored alpha, not an angle computed on its own, which could differ in
    // the last bit.
    EXPECT_EQ(v.beta, 90 - 36.86989764584402);
    EXPECT_EQ(v.p, 1.8);
    EXPECT_EQ(v.q, 3.2);
    EXPECT_EQ(v.h, 2.4);  // sqrt of the stored 1.8 * 3.2, rounded to the double nearest 2.4
}

// The sign must survive the widening: a sixteen-bit -5 extended with zeros would arrive as 65531.
TEST(ShownValues, ScaleIsTheSixteenBitPositionWidened)
{
    FakeFields f("3", "4", -5);
    EXPECT_EQ(ComputeTriangleValues(f, NumberFormat()).scale, -5);
}

TEST(ShownValues, CommaSeparatorInLabels)
{
    // One format serves both directions: "4,0" can be read only with the comma, and the labels are
    // then written with it.
    const NumberFormat comma = test::Format(U',');
    FakeFields f("3", "4,0");
    ComputeTriangleValues(f, comma);
    EXPECT_EQ(f.Captions(), (Captions{"5", "6", "36,87\u00B0", "53,13\u00B0", "2,4", "1,8", "3,2"}));
}

// The second call reads the same two fields again, so this fails if a call changes a valid leg or
// carries a result over into the next one.
TEST(ShownValues, RepeatedCallGivesTheSameTexts)
{
    FakeFields f("2.5", "7");
    ComputeTriangleValues(f, NumberFormat());
    const Captions first = f.Captions();
    ComputeTriangleValues(f, NumberFormat());
    EXPECT_EQ(f.Captions(), first);
}

// Label14 follows Label15 and Label16 because the height needs p and q first. The order also
// decides which labels are already new when a later step overflows. The log holds no Edit entry,
// so valid legs are not written back.
TEST(WriteOrder, HeightIsWrittenLast)
{
    FakeFields f("3", "4");
    ComputeTriangleValues(f, NumberFormat());
    EXPECT_EQ(f.log, (std::vector<std::string>{"Label10=5", "Label11=6", "Label12=36.87\u00B0",
                                               "Label13=53.13\u00B0", "Label15=1.8", "Label16=3.2",
                                               "Label14=2.4"}));
}

// The other tests spell the sign as a character; this one pins its two bytes, C2 B0. A single byte
// B0 would fail.
TEST(WriteOrder, DegreeSignIsOneUtf8Character)
{
    FakeFields f("1", "1");
    ComputeTriangleValues(f, NumberFormat());
    EXPECT_EQ(f.Caption(Value::Alpha), "45\xC2\xB0");
}

// ---------------------------------------------------------------------------
// Defaults for missing or non-positive legs.

struct Defaulted {
    const char* name;
    const char* a;
    const char* b;
    // The texts expected in the two fields afterwards. A leg that was replaced shows its default,
    // 3 for a and 4 for b; the other keeps what was typed.
    const char* shown_a;
    const char* shown_b;
    friend void PrintTo(const Defaulted& d, std::ostream* os) { *os << d.name; }
};

class Defaults : public ::testing::TestWithParam<Defaulted> {};

TEST_P(Defaults, AreWrittenBackAndUsed)
{
    const Defaulted& c = GetParam();
    FakeFields f(c.a, c.b);
    const TriangleValues v = ComputeTriangleValues(f, NumberFormat());
    EXPECT_EQ(f.Edit(Leg::A), c.shown_a);
    EXPECT_EQ(f.Edit(Leg::B), c.shown_b);
    EXPECT_GT(v.a, 0.0);
    EXPECT_GT(v.b, 0.0);
}

// The rows reach the default in two ways. An empty text is replaced without being read. The others
// are valid numbers whose stored double is not greater than zero: "." reads as 0, "-0" as negative
// zero, and 1E-400 is positive as an extended number but becomes 0 in the store.
INSTANTIATE_TEST_SUITE_P(
    Legs, Defaults,
    ::testing::Values(Defaulted{"EmptyA", "", "4", "3", "4"},
                      Defaulted{"EmptyB", "3", "", "3", "4"},
                      Defaulted{"BothEmpty", "", "", "3", "4"},
                      Defaulted{"ZeroA", "0", "4", "3", "4"},
                      Defaulted{"NegativeA", "-2", "4", "3", "4"},
                      Defaulted{"UnderflowA", "1E-400", "4", "3", "4"},
                      Defaulted{"NegativeZeroA", "-0", "4", "3", "4"},
                      Defaulted{"SeparatorOnlyB", "3", ".", "3", "4"},
                      Defaulted{"NegativeB", "3", "-4.5", "3", "4"}),
    [](const auto& row) { return std::string(row.param.name); });

// The labels must come from the replaced leg, not from the text that was typed, so each of these
// gives the plain 3-4-5 result.
TEST(Defaults, ReplacedLegsGiveTheLabelsOfThreeFour)
{
    for (const char* a : {"", "0", "-2", "1E-400"}) {
        FakeFields f(a, "4");
        ComputeTriangleValues(f, NumberFormat());
        EXPECT_EQ(f.Captions(), k345) << "leg a '" << a << "'";
    }
}

// Leg b is empty and leg a holds a zero that has to be read before it can be replaced. Edit2 comes
// first in the log because empty fields are filled before either number is read.
TEST(Defaults, EmptyFieldsAreFilledBeforeAnyConversion)
{
    FakeFields f("0", "");
    ComputeTriangleValues(f, NumberFormat());
    // Stops the test before the two log entries below are accessed if fewer were written.
    ASSERT_GE(f.log.size(), 2u);
    EXPECT_EQ(f.log[0], "Edit2=4");
    EXPECT_EQ(f.log[1], "Edit1=3");
}

// ---------------------------------------------------------------------------
// Errors: what stays, what changes.

TEST(Errors, TextThatIsNotANumberLeavesTheLabels)
{
    // Leg a is read, replaced and written back before leg b is read, so the failure on "x" comes
    // after one field has already changed.
    FakeFields f("0", "x");
    try {
        ComputeTriangleValues(f, NumberFormat());
        FAIL() << "no conversion error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'x' ist kein gültiger Gleitkommawert");
    }
    EXPECT_EQ(f.Edit(Leg::A), "3");  // the write-back before the failure stays
    EXPECT_EQ(f.Edit(Leg::B), "x");
    EXPECT_EQ(f.Captions(), kUnchanged);
}

TEST(Errors, BlanksAreNotEmptyAndAreQuoted)
{
    // Two spaces are not an empty text, so no default applies; they go to the conversion, which
    // finds no number. Leg a fails first, hence the empty log.
    FakeFields f("  ", "4");
    try {
        ComputeTriangleValues(f, NumberFormat());
        FAIL() << "no conversion error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'  ' ist kein gültiger Gleitkommawert");
    }
    EXPECT_EQ(f.Edit(Leg::A), "  ");
    EXPECT_TRUE(f.log.empty());
}

TEST(Errors, LegBeyondTheDoubleRangeOverflowsOnStore)
{
    // All three texts are valid extended numbers, so the conversion accepts them. The store fails,
    // as a double ends near 1.797e308, and the error is EOverflow instead of EConvertError.
    for (const auto& [a, b] : {std::pair{"1E309", "4"}, std::pair{"3", "1E309"},
                               std::pair{"1e1234", "4"}}) {
        FakeFields f(a, b);
        EXPECT_THROW(ComputeTriangleValues(f, NumberFormat()), EOverflow) << a << " " << b;
        EXPECT_EQ(f.Captions(), kUnchanged);
    }
}

TEST(Errors, OverflowOfALaterStepKeepsTheEarlierLabels)
{
    // c = 1.414e155 fits a double, the area 5e309 does not.
    FakeFields f("1E155", "1E155");
    try {
        ComputeTriangleValues(f, NumberFormat());
        FAIL() << "no overflow";
    } catch (const EOverflow& e) {
        EXPECT_EQ(e.Message(), "Gleitkommaüberlauf");
    }
    // Each label is written before the next value is stored, and an error takes nothing back: c
    // stays, and the labels after it keep their old text.
    EXPECT_EQ(f.Captions(), (Captions{"1.414E155", "...", "...", "...", "...", "...", "..."}));
    EXPECT_EQ(f.log, std::vector<std::string>{"Label10=1.414E155"});
}

TEST(Errors, OverflowOfALaterStepUnderACommaSeparator)
{
    const NumberFormat comma = test::Format(U',');
    FakeFields f("1E155", "1E155");
    EXPECT_THROW(ComputeTriangleValues(f, comma), EOverflow);
    EXPECT_EQ(f.Captions(), (Captions{"1,414E155", "...", "...", "...", "...", "...", "..."}));
}

// Each leg fits a double, but c = 1.5e308 * 1.414, about 2.12e308, does not. As c is the first
// value to be shown, the error comes before any label is written.
TEST(Errors, OverflowOfTheHypotenuseChangesNoLabel)
{
    FakeFields f("1.5E308", "1.5E308");
    EXPECT_THROW(ComputeTriangleValues(f, NumberFormat()), EOverflow);
    EXPECT_EQ(f.Captions(), kUnchanged);
}

} // namespace
} // namespace rz
