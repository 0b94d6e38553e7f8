// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/recording_canvas.h"

#include "errors/charconv.h"

#include <ostream>

namespace rz {

std::string RecordedCall::ToString() const
{
    std::string s = target + "." + op + "(";
    bool first = true;
    for (const std::int64_t v : args) {
        if (!first)
            s += ", ";
        first = false;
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
    const auto* recorded = dynamic_cast<const RecordingBitmap*>(&source);
    Record("Draw", {x, y}, recorded ? recorded->Target() : std::string("?"));
}

RecordingBitmap::RecordingBitmap(CallLog& log, std::string target)
    : log_(log), target_(std::move(target)), canvas_(log, target_)
{
}

RecordingBitmap::~RecordingBitmap()
{
    log_.Add({target_, "Release", {}, {}});
}

void RecordingBitmap::SetWidth(int width)
{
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
