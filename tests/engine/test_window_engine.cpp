// SPDX-License-Identifier: GPL-3.0-or-later
// The engine without a window: the inputs it keeps, the recalculation with
// its write-backs and its errors ending it where they arise, the result's
// table, the events, the animation's tick and a language's captions from
// the stored text table.
#include "engine/window_engine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace rz {
namespace {

using Texts = std::array<std::string, kValueCount>;

// Legs 3 and 4, in the window's order c, area, alpha, beta, h, p, q.
const Texts k34 = {"5", "6", "36.87\u00B0", "53.13\u00B0", "2.4", "1.8", "3.2"};
const Texts kUnset = {"...", "...", "...", "...", "...", "...", "..."};

WindowEngine EngineWith(std::string a, std::string b)
{
    WindowEngine engine;
    engine.Inputs().legA = std::move(a);
    engine.Inputs().legB = std::move(b);
    return engine;
}

TEST(ValueTable, RowsInTheWindowsOrderWithTheirLabels)
{
    const char* keys[] = {"c", "area", "alpha", "beta", "h", "p", "q"};
    for (std::size_t i = 0; i < kValueCount; ++i) {
        const ValueRow& row = kValueRows[i];
        EXPECT_EQ(row.key, keys[i]);
        EXPECT_EQ(IndexOf(row.value), i);
        EXPECT_EQ(&RowOf(row.value), &row);
        EXPECT_EQ(row.valueLabel, "Label" + std::to_string(10 + i));
        EXPECT_EQ(row.captionLabel, "Label" + std::to_string(3 + i));
        // Label1 .. Label9 take the lines 3 .. 11 of a section.
        EXPECT_EQ(row.captionLine, static_cast<int>(5 + i));
    }
    EXPECT_EQ(ValueText(RowOf(Value::Alpha), 45, {}), "45\u00B0");
    EXPECT_EQ(ValueText(RowOf(Value::P), 0.70710678118654752, {}), "0.7071");
    EXPECT_EQ(ValueText(RowOf(Value::C), 1.234567e20, {}), "1.235E20");
}

TEST(Engine, StartsWithTheLayoutsInputsAndNoResult)
{
    const WindowEngine engine;
    EXPECT_EQ(engine.Inputs().legA, "3");
    EXPECT_EQ(engine.Inputs().legB, "4");
    EXPECT_EQ(engine.Inputs().scale, 40);
    EXPECT_FALSE(engine.Inputs().legTheorem);
    EXPECT_EQ(engine.Inputs().language, 0);
    EXPECT_EQ(engine.Shown(), kUnset);
    EXPECT_EQ(engine.Last(), nullptr);
    EXPECT_FALSE(engine.LastFailed());
    EXPECT_FALSE(engine.Animation().growing);
}

TEST(Engine, RecalculatesLegs3And4IntoOneTable)
{
    WindowEngine engine;
    engine.Inputs().scale = 55;
    engine.Inputs().legTheorem = true;
    ASSERT_TRUE(engine.Recalculate().Ok());
    EXPECT_EQ(engine.Shown(), k34);
    const Result* r = engine.Last();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->texts, k34);
    EXPECT_EQ(r->Text(Value::H), "2.4");
    EXPECT_EQ(r->legTextA, "3");
    EXPECT_EQ(r->legTextB, "4");
    EXPECT_EQ(r->Number(Value::C), 5.0);
    EXPECT_EQ(r->Number(Value::Area), 6.0);
    EXPECT_EQ(r->Number(Value::P), 1.8);
    EXPECT_EQ(r->Number(Value::Q), 3.2);
    EXPECT_NEAR(r->Number(Value::Alpha) + r->Number(Value::Beta), 90.0, 1e-12);
    // The figure's input from the same recalculation.
    const FigureInput in = r->Figure(791, 612);
    EXPECT_EQ(in.scale, 55);
    EXPECT_EQ(in.b, 4.0);
    EXPECT_EQ(in.c, 5.0);
    EXPECT_TRUE(in.legTheorem);
    EXPECT_EQ(in.width, 791);
}

// Empty, zero, negative and vanishing legs become the defaults, written back.
TEST(Engine, DefaultsAreWrittenBackIntoTheInputs)
{
    for (const auto& [a, b] : {std::pair{"", "4"}, std::pair{"0", ""}, std::pair{"-2", "-0"},
                               std::pair{"1E-400", "0"}}) {
        WindowEngine engine = EngineWith(a, b);
        ASSERT_TRUE(engine.Recalculate().Ok()) << a << " " << b;
        EXPECT_EQ(engine.Inputs().legA, "3") << a;
        EXPECT_EQ(engine.Inputs().legB, "4") << b;
        EXPECT_EQ(engine.Shown(), k34);
    }
    // A text of blanks is no empty text: the conversion refuses it.
    WindowEngine blanks = EngineWith(" ", "4");
    EXPECT_EQ(blanks.Recalculate().kind, ErrorKind::Convert);
    EXPECT_EQ(blanks.Inputs().legA, " ");
}

// The error ends the recalculation where it arises: leg a's write-back
// stays, the labels keep what they showed, the result is gone.
TEST(Engine, AnErrorEndsItAtItsStepAndKeepsWhatWasWritten)
{
    WindowEngine engine;
    ASSERT_TRUE(engine.Recalculate().Ok());
    engine.Inputs().legA = "0";
    engine.Inputs().legB = "x";
    const Outcome outcome = engine.Recalculate();
    EXPECT_EQ(outcome.kind, ErrorKind::Convert);
    EXPECT_EQ(outcome.message, "'x' ist kein gültiger Gleitkommawert.");
    EXPECT_EQ(engine.Inputs().legA, "3");
    EXPECT_EQ(engine.Inputs().legB, "x");
    EXPECT_EQ(engine.Shown(), k34);
    EXPECT_EQ(engine.Last(), nullptr);
    EXPECT_TRUE(engine.LastFailed());

    // c is shown, then the area overflows: the later labels keep theirs.
    engine.Inputs().legA = "1E155";
    engine.Inputs().legB = "1E155";
    const Outcome overflow = engine.Recalculate();
    EXPECT_EQ(overflow.kind, ErrorKind::Overflow);
    EXPECT_EQ(overflow.message, "Gleitkommaüberlauf.");
    Texts expected = k34;
    expected[0] = "1.414E155";
    EXPECT_EQ(engine.Shown(), expected);

    // A leg beyond the double range: nothing changes.
    engine.Inputs().legA = "1E309";
    engine.Inputs().legB = "4";
    EXPECT_EQ(engine.Recalculate().kind, ErrorKind::Overflow);
    EXPECT_EQ(engine.Shown(), expected);
    EXPECT_EQ(engine.Inputs().legA, "1E309");

    // And the next good one is whole again.
    engine.Inputs().legA = "1";
    engine.Inputs().legB = "1";
    ASSERT_TRUE(engine.Recalculate().Ok());
    EXPECT_EQ(engine.Shown(), (Texts{"1.414", "0.5", "45\u00B0", "45\u00B0", "0.7071", "0.7071", "0.7071"}));
    EXPECT_FALSE(engine.LastFailed());
}

// Two engines, two separators, at once: nothing is shared between them.
TEST(Engine, EachEngineReadsAndWritesInItsOwnFormat)
{
    WindowEngine comma(*NumberFormat::WithSeparator(U','));
    WindowEngine point;
    comma.Inputs().legA = "1,5";
    point.Inputs().legA = "1,5";
    ASSERT_TRUE(comma.Recalculate().Ok());
    EXPECT_EQ(point.Recalculate().kind, ErrorKind::Convert);
    EXPECT_EQ(comma.Last()->Text(Value::C), "4,272");
    EXPECT_EQ(comma.Last()->legTextA, "1,5");
    point.Inputs().legA = "1.5";
    ASSERT_TRUE(point.Recalculate().Ok());
    EXPECT_EQ(point.Last()->Text(Value::C), "4.272");
}

TEST(Engine, WhichEventsRecalculate)
{
    struct Row {
        WindowEvent event;
        bool recalculates;
    };
    for (const Row& row : {Row{WindowEvent::CalculateClick, true}, Row{WindowEvent::AreaPaint, true},
                           Row{WindowEvent::LegTheoremClick, true}, Row{WindowEvent::ScaleChange, true},
                           Row{WindowEvent::AnimationTick, true}, Row{WindowEvent::LanguageClick, false},
                           Row{WindowEvent::AnimationClick, false}, Row{WindowEvent::Activate, false},
                           Row{WindowEvent::Close, false}, Row{WindowEvent::LegTyped, false}})
        EXPECT_EQ(Recalculates(row.event), row.recalculates) << static_cast<int>(row.event);
}

// The tick: leg a one step further (down from 3 at start), then the
// recalculation; a turn at 0.45; a leg that is no number ends the tick
// before anything changes.
TEST(Engine, TickStepsLegAThenRecalculates)
{
    WindowEngine engine;
    ASSERT_TRUE(engine.Tick().Ok());
    EXPECT_EQ(engine.Inputs().legA, "2.95");
    EXPECT_EQ(engine.Last()->values.a, 2.95);
    EXPECT_EQ(engine.Last()->Text(Value::C), "4.97");

    engine.Inputs().legA = "0.5";
    ASSERT_TRUE(engine.Tick().Ok());
    EXPECT_EQ(engine.Inputs().legA, "0.45");
    EXPECT_TRUE(engine.Animation().growing);
    ASSERT_TRUE(engine.Tick().Ok());
    EXPECT_EQ(engine.Inputs().legA, "0.5");

    const Texts before = engine.Shown();
    engine.Inputs().legA = "abc";
    const Outcome failed = engine.Tick();
    EXPECT_EQ(failed.kind, ErrorKind::Convert);
    EXPECT_EQ(failed.message, "'abc' ist kein gültiger Gleitkommawert.");
    EXPECT_EQ(engine.Inputs().legA, "abc");
    EXPECT_EQ(engine.Shown(), before);
}

std::vector<std::string> StoredTextTable()
{
    std::ifstream file(RZ_TEXT_TABLE_FILE, std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = data.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(data.substr(start, end - start));
    return lines;
}

TEST(LanguageCaptions, FromTheStoredTextTable)
{
    const std::vector<std::string> table = StoredTextTable();
    ASSERT_EQ(table.size(), static_cast<std::size_t>(kTextTableLineCount));

    const std::optional<LanguageCaptions> german = CaptionsOf(table, 0);
    ASSERT_TRUE(german);
    EXPECT_EQ(german->labels[0], "Maßstab");
    EXPECT_EQ(german->labels[1], "Seite a");
    EXPECT_EQ(german->labels[4], "Flächeninhalt");
    EXPECT_EQ(german->items[0], "Deutsch");
    EXPECT_EQ(german->button1, "Berechnung");
    EXPECT_EQ(german->button2, "Animation");
    EXPECT_EQ(german->checkBox, "Kathetensatz");
    EXPECT_EQ(german->fontFamily, "Verdana");
    // The value table's caption lines are those captions.
    EXPECT_EQ(table[static_cast<std::size_t>(RowOf(Value::Area).captionLine)], "Fl\xE4" "cheninhalt");

    const std::optional<LanguageCaptions> russian = CaptionsOf(table, 4);
    ASSERT_TRUE(russian);
    EXPECT_EQ(russian->button2, "Modelirowanie");
    EXPECT_EQ(russian->fontFamily, "Kovrex7t");
    EXPECT_EQ(russian->panel2, Windows1252ToUtf8(table[97]));

    EXPECT_FALSE(CaptionsOf(table, 7));
    EXPECT_FALSE(CaptionsOf(table, -1));
    EXPECT_FALSE(CaptionsOf(std::vector<std::string>(100), 4));
}

TEST(LanguageCaptions, Windows1252InUtf8)
{
    EXPECT_EQ(Windows1252ToUtf8("l\x92hypot\xe9nuse"), "l\u2019hypot\u00e9nuse");
    EXPECT_EQ(Windows1252ToUtf8("\x80\x81\xFF"), "\u20AC\u0081\u00FF");
    EXPECT_EQ(Windows1252ToUtf8(""), "");
}

} // namespace
} // namespace rz

TEST(DisplayFontReading, TheLettersTheFontShowsAndTheRestUnchanged)
{
    EXPECT_EQ(rz::DisplayFontReading("Macvtab"), "Масштаб");
    EXPECT_EQ(rz::DisplayFontReading("Bßcota"), "Высота");  // B before ß is В
    EXPECT_EQ(rz::DisplayFontReading("Beta"), "Бета");
    EXPECT_EQ(rz::DisplayFontReading("Otresok q"), "Отрезок q");  // q stays Latin
    EXPECT_EQ(rz::DisplayFontReading("1,5 \xF0\x9F\x99\x82"), "1,5 \xF0\x9F\x99\x82");
}
