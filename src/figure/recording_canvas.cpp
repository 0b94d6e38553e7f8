// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/recording_canvas.h"

#include "errors/charconv.h"
#include "errors/errors.h"

#include <ostream>

namespace rz {

// Arguments and text share one comma rule, and an empty text is left out altogether. A recorded
// Draw reads area.Draw(0, 0, "bitmap").
std::string RecordedCall::ToString() const
{
    std::string s = target + "." + op + "(";
    bool first = true;
    for (const std::int64_t v : args) {
        if (!first)
            s += ", ";
        first = false;
        // Room for the longest 64-bit value: 19 digits and a sign.
        char digits[24];
        s += ToChars(digits, v);
    }
    if (!text.empty()) {
        if (!first)
            s += ", ";
        s += "\"" + text + "\"";
    }
    return s + ")";
}

std::ostream& operator<<(std::ostream& out, const RecordedCall& call)
{
    return out << call.ToString();
}

namespace {

// Turns a call with too few arguments into an EInternalError instead of reading past the end. The
// narrowing loses nothing for coordinates, which the canvas recorded from 32-bit values.
std::int32_t Arg(const RecordedCall& call, std::size_t i)
{
    if (i >= call.args.size())
        throw EInternalError("a recorded call without its arguments");
    return static_cast<std::int32_t>(call.args[i]);
}

} // namespace

// Chooses the operation by its recorded name and ignores the target, so the caller decides which
// target's calls to pass. The names must match those the RecordingCanvas methods write; renaming
// one there without changing it here makes its replay throw.
void ReplayCall(const RecordedCall& call, TCanvas& canvas)
{
    const auto a = [&](std::size_t i) { return Arg(call, i); };
    const std::string& op = call.op;
    if (op == "SetBrushColor") {
        // A colour is unsigned, so it is taken straight from the 64-bit value and not through a(),
        // which returns a signed number.
        canvas.SetBrushColor(static_cast<TColor>(call.args.at(0)));
    } else if (op == "SetBrushStyle") {
        canvas.SetBrushStyle(a(0) == 0 ? TBrushStyle::bsSolid : TBrushStyle::bsClear);
    } else if (op == "SetFontName") {
        canvas.SetFontName(call.text);
    } else if (op == "SetFontSize") {
        canvas.SetFontSize(a(0));
    } else if (op == "Polygon") {
        std::vector<TPoint> points;
        // Takes whole x, y pairs: six arguments give three points, and an odd one at the end is
        // dropped.
        for (std::size_t i = 0; i + 1 < call.args.size(); i += 2)
            points.push_back({a(i), a(i + 1)});
        if (!points.empty())
            canvas.Polygon(points.data(), static_cast<int>(points.size()));
    } else if (op == "Rectangle") {
        canvas.Rectangle(a(0), a(1), a(2), a(3));
    } else if (op == "MoveTo") {
        canvas.MoveTo(a(0), a(1));
    } else if (op == "LineTo") {
        canvas.LineTo(a(0), a(1));
    } else if (op == "Arc") {
        canvas.Arc(a(0), a(1), a(2), a(3), a(4), a(5), a(6), a(7));
    } else if (op == "TextOut") {
        canvas.TextOut(a(0), a(1), call.text);
    } else {
        // Besides Draw, a bitmap's SetWidth, SetHeight and Release end here. They are logged under
        // the same target as its canvas calls, so they have to be left out before a replay.
        throw EInternalError("a recorded call that cannot be made again: " + op);
    }
}

// Returns copies, which stay valid after Clear() or further calls to Add. The whole name must
// match: "bitmap" does not include "bitmap2".
std::vector<RecordedCall> CallLog::CallsOf(std::string_view target) const
{
    std::vector<RecordedCall> of;
    for (const RecordedCall& call : calls_)
        if (call.target == target)
            of.push_back(call);
    return of;
}

void RecordingCanvas::Record(std::string op, std::initializer_list<std::int64_t> args, std::string text)
{
    log_.Add({target_, std::move(op), std::vector<std::int64_t>(args), std::move(text)});
}

void RecordingCanvas::SetBrushColor(TColor color)
{
    Record("SetBrushColor", {color});
}

void RecordingCanvas::SetBrushStyle(TBrushStyle style)
{
    Record("SetBrushStyle", {style == TBrushStyle::bsSolid ? 0 : 1});
}

void RecordingCanvas::SetFontName(std::string_view family)
{
    Record("SetFontName", {}, std::string(family));
}

void RecordingCanvas::SetFontSize(int points)
{
    Record("SetFontSize", {points});
}

// Builds its call itself because the number of points is known only at run time, while Record
// takes a braced list of fixed length. A count of zero or less records a Polygon without
// arguments.
void RecordingCanvas::Polygon(const TPoint* points, int count)
{
    RecordedCall call{target_, "Polygon", {}, {}};
    for (int i = 0; i < count; ++i) {
        call.args.push_back(points[i].X);
        call.args.push_back(points[i].Y);
    }
    log_.Add(std::move(call));
}

void RecordingCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    Record("Rectangle", {x1, y1, x2, y2});
}

void RecordingCanvas::MoveTo(std::int32_t x, std::int32_t y)
{
    Record("MoveTo", {x, y});
}

void RecordingCanvas::LineTo(std::int32_t x, std::int32_t y)
{
    Record("LineTo", {x, y});
}

void RecordingCanvas::Arc(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                          std::int32_t x3, std::int32_t y3, std::int32_t x4, std::int32_t y4)
{
    Record("Arc", {x1, y1, x2, y2, x3, y3, x4, y4});
}

void RecordingCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text)
{
    Record("TextOut", {x, y}, std::string(text));
}

void RecordingCanvas::Draw(std::int32_t x, std::int32_t y, const TBitmap& source)
{
    // The pointer form of the cast yields null for another kind of bitmap, which is then recorded
    // as "?".
    const auto* recorded = dynamic_cast<const RecordingBitmap*>(&source);
    Record("Draw", {x, y}, recorded ? recorded->Target() : std::string("?"));
}

// The canvas is given the member target_, since the parameter has already been moved from. This
// relies on target_ being declared before canvas_, as members are initialised in declaration
// order.
RecordingBitmap::RecordingBitmap(CallLog& log, std::string target)
    : log_(log), target_(std::move(target)), canvas_(log, target_)
{
}

// Writes to the log, so the log must outlive every bitmap made on it.
RecordingBitmap::~RecordingBitmap()
{
    log_.Add({target_, "Release", {}, {}});
}

void RecordingBitmap::SetWidth(int width)
{
    // The size is held at zero or above, while the log keeps the number as passed: SetWidth(-5)
    // logs -5 and leaves Width() at 0, so DrawFigure copies nothing.
    width_ = width < 0 ? 0 : width;
    log_.Add({target_, "SetWidth", {width}, {}});
}

void RecordingBitmap::SetHeight(int height)
{
    height_ = height < 0 ? 0 : height;
    log_.Add({target_, "SetHeight", {height}, {}});
}

std::unique_ptr<TBitmap> RecordingBitmapFactory::CreateBitmap()
{
    // Counted before naming, so the first bitmap is number 1 and goes without a digit, and the
    // second becomes "bitmap2".
    ++created_;
    log_.Add({"factory", "CreateBitmap", {}, {}});
    std::string name = "bitmap";
    if (created_ > 1) {
        char digits[12];
        name += ToChars(digits, created_);
    }
    return std::make_unique<RecordingBitmap>(log_, std::move(name));
}

} // namespace rz
