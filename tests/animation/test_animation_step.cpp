// SPDX-License-Identifier: GPL-3.0-or-later
// The swing of leg a, tick by tick: the step on the field's text, then the
// recalculation that reads the field again.
#include "fake_fields.h"
#include "number_formats.h"

#include "animation/animation_step.h"
#include "errors/errors.h"
#include "triangle/fpu.h"
#include "triangle/numtext.h"
#include "engine/recalculation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rz {
namespace {

using Leg = TriangleFields::Leg;
using Value = TriangleFields::Value;

// Edit1 is both the animated field and leg a of the recalculation.
class Window : public test::FakeFields, public AnimatedField {
public:
    explicit Window(std::string a) : FakeFields(std::move(a), "4") {}
    std::string Text() const override { return Edit(Leg::A); }
    void SetText(std::string_view text) override { SetLegText(Leg::A, text); }
};

class Swing : public ::testing::Test {
protected:
    // One timer tick: the step, then the recalculation. Returns what the
    // step wrote into the field (the recalculation may replace it).
    std::string Tick(Window& w, const NumberFormat& format = {})
    {
        AnimationStep(w, state_, format);
        const std::string written = w.Edit(Leg::A);
        ComputeTriangleValues(w, format);
        return written;
    }

    // The texts written by ticks 1..n; written[0] is tick 1.
    std::vector<std::string> Run(Window& w, int n, const NumberFormat& format = {})
    {
        std::vector<std::string> written;
        for (int i = 0; i < n; ++i)
            written.push_back(Tick(w, format));
        return written;
    }

    // The window's state of the swing: shrinking at start.
    AnimationState state_;
};

bool AtMostTwoDecimals(const std::string& t)
{
    const std::size_t dot = t.find('.');
    if (t.empty() || t.find_first_not_of("0123456789.") != std::string::npos)
        return false;
    return dot == std::string::npos || (t.size() - dot - 1 >= 1 && t.size() - dot - 1 <= 2);
}

TEST_F(Swing, FromTheStartState)
{
    Window w("3");
    const auto written = Run(w, 300);
    auto tick = [&](int n) { return written.at(static_cast<std::size_t>(n - 1)); };
    EXPECT_EQ(tick(1), "2.95");
    EXPECT_EQ(tick(2), "2.9");
    EXPECT_EQ(tick(3), "2.85");
    EXPECT_EQ(tick(49), "0.55");
    EXPECT_EQ(tick(50), "0.5");   // exactly 0.5: no turn
    EXPECT_EQ(tick(51), "0.45");  // turns to growing
    EXPECT_EQ(tick(52), "0.5");
    EXPECT_EQ(tick(161), "5.95");
    EXPECT_EQ(tick(162), "6");     // exactly 6: no turn
    EXPECT_EQ(tick(163), "6.05");  // above 6: turns to shrinking
    EXPECT_EQ(tick(164), "6");
    EXPECT_EQ(tick(274), "0.5");
    EXPECT_EQ(tick(275), "0.45");
    EXPECT_EQ(tick(276), "0.5");
    EXPECT_TRUE(state_.growing);
}

TEST_F(Swing, TurnsExactlyAtTheTickAfterCrossingABound)
{
    Window w("3");
    for (int n = 1; n <= 275; ++n) {
        Tick(w);
        // Shrinking until tick 51 turns it, growing until 163, then shrinking
        // until 275.
        const bool growing = (n >= 51 && n < 163) || n >= 275;
        ASSERT_EQ(state_.growing, growing) << "after tick " << n;
    }
}

TEST_F(Swing, RepeatsEvery224TicksWithinItsBounds)
{
    Window w("3");
    const int swings = 4;
    const auto written = Run(w, 51 + swings * 224);
    for (std::size_t i = 50; i + 224 < written.size(); ++i)
        ASSERT_EQ(written[i], written[i + 224]) << "tick " << i + 1;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const std::string& t = written[i];
        ASSERT_TRUE(AtMostTwoDecimals(t)) << "tick " << i + 1 << ": " << t;
        const double x = fpu::Store(StrToFloat(t, NumberFormat()));
        ASSERT_GE(x, 0.45) << "tick " << i + 1;
        ASSERT_LE(x, 6.05) << "tick " << i + 1;
        if (t == "0.45" || t == "6.05") {
            // 0.5 and 6 stand on both sides of each turn.
            const char* neighbour = t == "0.45" ? "0.5" : "6";
            ASSERT_EQ(written.at(i - 1), neighbour);
            if (i + 1 < written.size()) {
                ASSERT_EQ(written[i + 1], neighbour);
            }
        }
    }
}

TEST_F(Swing, RecalculatesFromTheWrittenLeg)
{
    Window w("3");
    Tick(w);
    EXPECT_EQ(w.Caption(Value::C), "4.97");  // sqrt(2.95^2 + 4^2) = 4.97016...
    EXPECT_EQ(w.Caption(Value::Area), "5.9");
}

struct Start {
    const char* name;
    const char* text;
    bool growing;
    std::vector<std::string> written;  // by the first ticks
    bool growing_after;                // after the last of them
    friend void PrintTo(const Start& s, std::ostream* os) { *os << s.name; }
};

class SwingFrom : public Swing, public ::testing::WithParamInterface<Start> {};

TEST_P(SwingFrom, WritesTheseTexts)
{
    const Start& s = GetParam();
    state_.growing = s.growing;
    Window w(s.text);
    EXPECT_EQ(Run(w, static_cast<int>(s.written.size())), s.written);
    EXPECT_EQ(state_.growing, s.growing_after);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, SwingFrom,
    ::testing::Values(
        Start{"TenShrinking", "10", false, {"9.95", "9.9", "9.85"}, false},
        // Left growing by a run stopped while growing: one step further out first.
        Start{"TenGrowing", "10", true, {"10.05", "10", "9.95"}, false},
        Start{"PointOne", "0.1", false, {"0.05", "0.1", "0.15"}, true},
        // The double nearest 0.05 minus the extended step: a tiny positive
        // leg, which the recalculation keeps; the direction has turned.
        Start{"PointZeroFive", "0.05", false, {"2.77487993520509E-18", "0.05", "0.1"}, true},
        // -0.03 turns the direction; the recalculation then puts the default
        // 3 into the field, and the next tick starts from there.
        Start{"PointZeroTwo", "0.02", false, {"-0.03", "3.05", "3.1"}, true},
        Start{"SixPointFiveGrowing", "6.5", true, {"6.55", "6.5", "6.45"}, false},
        Start{"PointFiveFiveShrinking", "0.55", false, {"0.5", "0.45", "0.5"}, true},
        Start{"FivePointNineFiveGrowing", "5.95", true, {"6", "6.05", "6"}, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(Swing, FromPointZeroTwoTheRecalculationWritesTheDefault)
{
    Window w("0.02");
    EXPECT_EQ(Tick(w), "-0.03");
    EXPECT_EQ(w.Edit(Leg::A), "3");
    EXPECT_EQ(w.Caption(Value::C), "5");
}

TEST_F(Swing, FromPointZeroFiveTheTinyLegIsDrawn)
{
    Window w("0.05");
    Tick(w);
    EXPECT_EQ(w.Edit(Leg::A), "2.77487993520509E-18");  // not replaced by 3
    EXPECT_EQ(w.Caption(Value::Area), "5.55E-18");
}

TEST_F(Swing, CommaSeparatorInTheField)
{
    const NumberFormat comma = test::Format(U',');
    Window w("3");
    const auto written = Run(w, 2, comma);
    EXPECT_EQ(written, (std::vector<std::string>{"2,95", "2,9"}));
}

TEST_F(Swing, FieldWithoutANumberChangesNothing)
{
    for (const char* text : {"", "abc", "3.5x", " "}) {
        state_.growing = true;
        Window w(text);
        try {
            AnimationStep(w, state_, NumberFormat());
            FAIL() << "no conversion error for '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string("'") + text + "' ist kein gültiger Gleitkommawert");
        }
        EXPECT_EQ(w.Edit(Leg::A), text);  // an empty field is not given the default here
        EXPECT_TRUE(state_.growing);
        EXPECT_TRUE(w.log.empty());
    }
}

TEST_F(Swing, NumberBeyondTheDoubleRangeChangesNothing)
{
    Window w("1e1234");
    EXPECT_THROW(AnimationStep(w, state_, NumberFormat()), EOverflow);
    EXPECT_EQ(w.Edit(Leg::A), "1e1234");
    EXPECT_FALSE(state_.growing);
    EXPECT_TRUE(w.log.empty());
}

} // namespace
} // namespace rz
