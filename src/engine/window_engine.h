// SPDX-License-Identifier: GPL-3.0-or-later
// The window's logic without the window: what the desktop window, the
// command line and the web page share.
//
//   inputs       the two leg texts, the scale, the leg-theorem choice and the
//                language index (WindowInputs), kept by the engine for a
//                front end that has no fields of its own, or read from a
//                front end's fields (TriangleFields) that hold them;
//   recalculate  exactly the window's recalculation (engine/recalculation.h):
//                defaults written back into the leg fields, the value texts
//                written in their order, an error ending it at the step
//                that raised it with what was written before kept;
//   result       the last recalculation's values and texts, one per row of
//                the value table (engine/value_rows.h);
//   events       which of the window's events recalculate (Recalculates);
//   animation    the swing of leg a: its direction and whether it runs;
//   language     the captions of a language's section of the text table.
//
// The API is plain C++: UTF-8 std::string texts, double values, no Qt, no
// process-wide state (every engine keeps its own). The calls over the
// engine's own inputs (Recalculate(), Tick()) let no exception out: they
// give an Outcome with the error's kind and its message, as a C interface
// passes a code and a text. The calls over a front end's fields raise the
// recalculation's errors as they come, for a front end whose error report
// catches them (the desktop's).
#pragma once

#include "animation/animation_step.h"
#include "engine/value_rows.h"
#include "figure/figure_layout.h"
#include "triangle/numtext.h"
#include "triangle/triangle_values.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rz {

// The window's inputs as the fields hold them at start.
struct WindowInputs {
    std::string legA = "3";      // Edit1's text, UTF-8
    std::string legB = "4";      // Edit2's text
    std::int16_t scale = 40;     // UpDown1's position, 5 to 100
    bool legTheorem = false;     // CheckBox1: the rectangles c·q and c·p
    int language = 0;            // RadioGroup1's index, 0 German .. 6 Spanish
};

// The events the window handles, and a few it does not bind that a front end
// may wonder about.
enum class WindowEvent {
    CalculateClick,     // Button1
    AreaPaint,          // PaintBox1's paint
    LegTheoremClick,    // CheckBox1
    ScaleChange,        // Edit3's text, typed or by the up-down
    LanguageClick,      // RadioGroup1, another item chosen
    AnimationClick,     // Button2
    AnimationTick,      // Timer1
    Activate,           // the window's first activation
    Close,              // the window closes
    LegTyped,           // Edit1 or Edit2 edited: no handler
};

// Whether the event runs the recalculation. The tick does, after its step
// of leg a; the animation button does not (stopping runs the language
// switch, which changes captions and fonts only); nor does typing a leg,
// which takes effect at the next event that recalculates.
constexpr bool Recalculates(WindowEvent event)
{
    switch (event) {
    case WindowEvent::CalculateClick:
    case WindowEvent::AreaPaint:
    case WindowEvent::LegTheoremClick:
    case WindowEvent::ScaleChange:
    case WindowEvent::AnimationTick:
        return true;
    case WindowEvent::LanguageClick:
    case WindowEvent::AnimationClick:
    case WindowEvent::Activate:
    case WindowEvent::Close:
    case WindowEvent::LegTyped:
        return false;
    }
    return false;
}

// One successful recalculation.
struct Result {
    TriangleValues values;          // scale, legs and derived values as stored
    bool legTheorem = false;        // the view it was drawn in
    // The value labels' texts, in the table's order (kValueRows).
    std::array<std::string, kValueCount> texts;
    // The legs as the value labels would write them ("3", "0.5").
    std::string legTextA, legTextB;

    const std::string& Text(Value value) const { return texts[IndexOf(value)]; }
    // The value's number: the stored double (beta: 90 - alpha, rounded).
    double Number(Value value) const;
    // What the drawing of `width` x `height` pixels works from.
    FigureInput Figure(int width, int height) const;
};

// What ended a recalculation or a tick over the engine's own inputs.
enum class ErrorKind {
    None,
    Convert,      // a leg text is not a number
    Overflow,     // a value beyond the double range
    InvalidOp,
    ZeroDivide,
    OutOfMemory,
    Other,
};

struct Outcome {
    ErrorKind kind = ErrorKind::None;
    // The error report's text: the error's German message with the report's
    // full stop ("'x' ist kein gültiger Gleitkommawert."); empty on success.
    std::string message;
    bool Ok() const { return kind == ErrorKind::None; }
};

// Inside a catch block: the kind and report text of the error being handled.
Outcome CurrentOutcome() noexcept;

// The text table: seven sections of 24 lines (a header "[" + the language's
// German name, then its 23 captions), then a closing "[": 169 lines.
inline constexpr int kTextTableLineCount = 169;
inline constexpr int kTextTableSectionLength = 24;

// A language's captions, from its section of the text table, in UTF-8 (the
// Russian ones in the display font's Latin codes, as stored).
struct LanguageCaptions {
    std::string panel2, panel3;        // the title and the theorem
    std::array<std::string, 10> labels; // Label0 .. Label9
    std::string radioGroup;             // the group's caption
    std::array<std::string, 7> items;   // the language items
    std::string checkBox, button1, button2;
    std::string fontFamily;             // "Kovrex7t" for Russian, else "Verdana"
};

// The font family of the captions of language `index`.
std::string_view LanguageFontFamily(int index);

// What a caption in the display font's codes reads as (UTF-8 in and out):
// every letter the font draws as a Cyrillic one becomes that letter, B
// before ß becomes В (the font's contextual alternate, elsewhere B is Б), and
// everything else (q, digits, blanks, punctuation) stays as it is. What hands
// a Russian caption to assistive technology hands it over in these letters.
//     DisplayFontReading("Macvtab") == "Масштаб";  DisplayFontReading("Bßcota") == "Высота"
std::string DisplayFontReading(std::string_view codes);

// Button2's caption while the animation runs, with language `index`
// selected: "Stop", or "Ctop" in the display font's codes for Russian.
std::string_view RunningAnimationCaption(int index);

// The 23 captions of language `index` from the 169 lines of the text table
// (Windows-1252 bytes, as stored). An index out of 0..6 or a table that is
// too short gives nothing.
std::optional<LanguageCaptions> CaptionsOf(const std::vector<std::string>& textTable, int index);

// A whole text of Windows-1252 bytes in UTF-8 (the five unassigned codes
// as the C1 controls of the same number).
std::string Windows1252ToUtf8(std::string_view bytes);
char16_t Windows1252ToUnicode(unsigned char byte) noexcept;

class WindowEngine {
public:
    // The number format the legs are read and the values written in.
    explicit WindowEngine(const NumberFormat& format = {}) : format_(format) {}

    const NumberFormat& Format() const { return format_; }
    void SetFormat(const NumberFormat& format) { format_ = format; }

    // --- Over a front end's fields (the desktop window's) ---------------
    // The recalculation, writing into `fields`; its result becomes Last().
    // Raises the recalculation's errors; a failure leaves Last() empty.
    const Result& Recalculate(TriangleFields& fields, bool legTheorem);
    // The animation's step of leg a (its field), in this engine's direction;
    // the front end then recalculates. Raises the step's errors.
    void Step(AnimatedField& legA);

    // --- Over the engine's own inputs (web page, tests) ------------------
    WindowInputs& Inputs() { return inputs_; }
    const WindowInputs& Inputs() const { return inputs_; }
    // The value labels' texts as they stand, in the table's order: "..."
    // each before the first recalculation, then what the recalculations
    // wrote, a failed one's earlier steps included.
    const std::array<std::string, kValueCount>& Shown() const { return shown_; }
    // The recalculation over the inputs: the legs' defaults are written back
    // into Inputs(). No exception gets out.
    Outcome Recalculate() noexcept;
    // A tick of the animation: the step of leg a, then the recalculation.
    // A step that fails ends the tick before it changes anything.
    Outcome Tick() noexcept;

    // --- Both -------------------------------------------------------------
    // The last recalculation's result; nothing before the first and after
    // one that failed.
    const Result* Last() const { return last_ ? &*last_ : nullptr; }
    bool LastFailed() const { return failed_; }
    // The second half of the front end's recalculation, the drawing, failed:
    // the recalculation counts as failed, Last() is empty.
    void DrawingFailed()
    {
        last_.reset();
        failed_ = true;
    }

    // The swing of leg a: its direction, and whether the timer runs.
    AnimationState& Animation() { return animation_; }
    const AnimationState& Animation() const { return animation_; }
    bool Animating() const { return animating_; }
    void SetAnimating(bool animating) { animating_ = animating; }

private:
    NumberFormat format_;
    WindowInputs inputs_;
    // The labels' texts at the window's creation.
    std::array<std::string, kValueCount> shown_ = [] {
        std::array<std::string, kValueCount> texts;
        texts.fill("...");
        return texts;
    }();
    std::optional<Result> last_;
    bool failed_ = false;
    AnimationState animation_;
    bool animating_ = false;
};

} // namespace rz
