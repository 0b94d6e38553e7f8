// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas and bitmap that draw nothing and record every call with its
// integer arguments, in order, into one shared log: the exact-coordinate
// tests check that log, and a vector picture keeps its drawing in one until
// it is replayed (ReplayCall). Qt-free.
//
//     CallLog log;
//     RecordingBitmapFactory factory(log);
//     RecordingCanvas area(log, "area");
//     DrawFigure(input, factory, area);
//     // log.Calls(): factory.CreateBitmap(), bitmap.SetWidth(791), ...,
//     //              area.Draw(0, 0) from "bitmap", bitmap.Release()
#pragma once

#include "figure/canvas.h"

#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rz {

struct RecordedCall {
    std::string target;              // who was called: "factory", "bitmap", "area", ...
    std::string op;                  // "Polygon", "SetBrushColor", "Release", ...
    std::vector<std::int64_t> args;  // integer arguments in order; points as x, y pairs
    std::string text;                // TextOut's text, SetFontName's family, Draw's source

    // "bitmap.Polygon(296, 327, 496, 327, 424, 231)", "bitmap.TextOut(276, 327, \"A\")".
    std::string ToString() const;
    friend bool operator==(const RecordedCall&, const RecordedCall&) = default;
};

std::ostream& operator<<(std::ostream& out, const RecordedCall& call);

// Makes the recorded drawing call `call` again on `canvas`, with the same
// arguments. A recorded Draw keeps only its source's name, not its pixels:
// EInternalError; so does an operation the canvas does not have.
void ReplayCall(const RecordedCall& call, TCanvas& canvas);

class CallLog {
public:
    void Add(RecordedCall call) { calls_.push_back(std::move(call)); }
    const std::vector<RecordedCall>& Calls() const { return calls_; }
    // The calls made on one target, in order.
    std::vector<RecordedCall> CallsOf(std::string_view target) const;
    void Clear() { calls_.clear(); }

private:
    std::vector<RecordedCall> calls_;
};

class RecordingCanvas final : public TCanvas {
public:
    RecordingCanvas(CallLog& log, std::string target) : log_(log), target_(std::move(target)) {}

    void SetBrushColor(TColor color) override;
    void SetBrushStyle(TBrushStyle style) override;  // recorded as 0 solid, 1 clear
    void SetFontName(std::string_view family) override;
    void SetFontSize(int points) override;
    void Polygon(const TPoint* points, int count) override;  // the first `count` points
    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void LineTo(std::int32_t x, std::int32_t y) override;
    void Arc(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
             std::int32_t x3, std::int32_t y3, std::int32_t x4, std::int32_t y4) override;
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    // Recorded with the source's target name when it is a RecordingBitmap.
    void Draw(std::int32_t x, std::int32_t y, const TBitmap& source) override;

private:
    void Record(std::string op, std::initializer_list<std::int64_t> args, std::string text = {});

    CallLog& log_;
    std::string target_;
};

// Records SetWidth, SetHeight and its own release ("Release"); its canvas
// records under the same target name.
class RecordingBitmap final : public TBitmap {
public:
    RecordingBitmap(CallLog& log, std::string target);
    ~RecordingBitmap() override;

    void SetWidth(int width) override;
    void SetHeight(int height) override;
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    TCanvas& Canvas() override { return canvas_; }
    const std::string& Target() const { return target_; }

private:
    CallLog& log_;
    std::string target_;
    RecordingCanvas canvas_;
    int width_ = 0;
    int height_ = 0;
};

// Records "CreateBitmap" under "factory"; the bitmaps are named "bitmap",
// "bitmap2", "bitmap3", ... in the order they are created.
class RecordingBitmapFactory final : public TBitmapFactory {
public:
    explicit RecordingBitmapFactory(CallLog& log) : log_(log) {}
    std::unique_ptr<TBitmap> CreateBitmap() override;
    int Created() const { return created_; }

private:
    CallLog& log_;
    int created_ = 0;
};

} // namespace rz
