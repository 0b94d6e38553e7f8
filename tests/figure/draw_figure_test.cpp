// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing's exact call list on a recording canvas: the twelve steps in
// their order, the coordinates of each, the copy and the release.
#include "figure/figure.h"
#include "figure/recording_canvas.h"
#include "reference_layout.h"
#include "errors/errors.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace rz {
namespace {

using test::ReferenceLayout;
using test::ReferenceLayouts;

RecordedCall Call(std::string target, std::string op, std::vector<std::int64_t> args = {},
                  std::string text = {})
{
    return {std::move(target), std::move(op), std::move(args), std::move(text)};
}

RecordedCall Bmp(std::string op, std::vector<std::int64_t> args = {}, std::string text = {})
{
    return Call("bitmap", std::move(op), std::move(args), std::move(text));
}

// Everything DrawFigure is expected to do, given the coordinates.
struct Coordinates {
    int W, H;
    std::int32_t x0, y0, xB, xF, yC, yD;
    TPoint a2, a3, b2, b3;      // the middle points of the squares over a and b
    std::int32_t top, bottom;   // of the arc's bounding rectangle
    TPoint letterB, letterC;
};

std::vector<RecordedCall> ExpectedCalls(const Coordinates& k, bool legTheorem)
{
    std::vector<RecordedCall> calls = {
        Call("factory", "CreateBitmap"),
        Bmp("SetWidth", {k.W}),
        Bmp("SetHeight", {k.H}),
        Bmp("SetBrushColor", {clWhite}),
        Bmp("Rectangle", {-1, -1, k.W + 1, k.H + 1}),
        Bmp("SetBrushColor", {clYellow}),
        Bmp("Polygon", {k.x0, k.y0, k.xB, k.y0, k.xF, k.yC}),
        Bmp("SetBrushColor", {clRed}),
        Bmp("Polygon", {k.xB, k.y0, k.a2.X, k.a2.Y, k.a3.X, k.a3.Y, k.xF, k.yC}),
        Bmp("SetBrushColor", {clGreen}),
        Bmp("Polygon", {k.xF, k.yC, k.b2.X, k.b2.Y, k.b3.X, k.b3.Y, k.x0, k.y0}),
    };
    if (legTheorem) {
        calls.push_back(Bmp("SetBrushColor", {clGreen}));
        calls.push_back(Bmp("Polygon", {k.x0, k.y0, k.xF, k.y0, k.xF, k.yD, k.x0, k.yD}));
        calls.push_back(Bmp("SetBrushColor", {clRed}));
        calls.push_back(Bmp("Polygon", {k.xF, k.y0, k.xB, k.y0, k.xB, k.yD, k.xF, k.yD}));
    } else {
        calls.push_back(Bmp("SetBrushColor", {clBlue}));
        calls.push_back(Bmp("Polygon", {k.x0, k.y0, k.xB, k.y0, k.xB, k.yD, k.x0, k.yD}));
    }
    const std::vector<RecordedCall> rest = {
        Bmp("MoveTo", {k.xF, k.yC}),
        Bmp("LineTo", {k.xF, k.yD}),
        Bmp("Arc", {k.x0, k.top, k.xB, k.bottom, k.xB, k.y0, k.x0, k.y0}),
        Bmp("SetBrushStyle", {1}),
        Bmp("SetFontName", {}, "Verdana"),
        Bmp("SetFontSize", {16}),
        Bmp("TextOut", {Wrap32(std::int64_t{k.x0} - 20), k.y0}, "A"),
        Bmp("TextOut", {k.letterB.X, k.letterB.Y}, "B"),
        Bmp("TextOut", {k.letterC.X, k.letterC.Y}, "C"),
        Call("area", "Draw", {0, 0}, "bitmap"),
        Bmp("Release"),
    };
    calls.insert(calls.end(), rest.begin(), rest.end());
    return calls;
}

Coordinates FromReference(const ReferenceLayout& r)
{
    const auto& o = r.origin;
    return {r.width, r.height, o[0], o[1], o[2], o[3], o[4], o[5],
            {r.squareA[0], r.squareA[1]}, {r.squareA[2], r.squareA[3]},
            {r.squareB[0], r.squareB[1]}, {r.squareB[2], r.squareB[3]},
            r.arc[0], r.arc[1], {r.letters[0], o[1]}, {r.letters[1], r.letters[2]}};
}

class Recording {
public:
    CallLog log;
    RecordingBitmapFactory factory{log};
    RecordingCanvas area{log, "area"};

    void Draw(const FigureInput& in) { DrawFigure(in, factory, area); }
    bool Released() const
    {
        return std::any_of(log.Calls().begin(), log.Calls().end(),
                           [](const RecordedCall& c) { return c.op == "Release"; });
    }
    bool Copied() const { return !log.CallsOf("area").empty(); }
};

// Legs 3 and 4 at scale 40 on 791 x 612: the worked example, both views.
TEST(DrawFigure, WorkedExampleBothViews)
{
    const Coordinates k{791, 612, 296, 327, 496, 424, 231, 527, {592, 255}, {520, 159},
                        {328, 103}, {200, 199}, 227, 427, {501, 327}, {419, 195}};
    for (const bool legTheorem : {false, true}) {
        Recording r;
        r.Draw({791, 612, 40, 4.0, 5.0, legTheorem});
        EXPECT_EQ(r.log.Calls(), ExpectedCalls(k, legTheorem)) << "leg theorem " << legTheorem;
        EXPECT_EQ(r.factory.Created(), 1);
    }
}

// Every reference layout that converts without failure, drawn in both views:
// wrapped 32-bit coordinates (legs of 10^17 at scale 40, say) are drawn as
// they are, without an error.
TEST(DrawFigure, ReferenceLayoutsDrawnWithTheirCoordinates)
{
    for (const ReferenceLayout& row : ReferenceLayouts()) {
        if (row.failingStep != 0 || row.width == 0 || row.height == 0)
            continue;
        for (const bool legTheorem : {false, true}) {
            Recording r;
            r.Draw({row.width, row.height, row.scale, row.b, row.c, legTheorem});
            EXPECT_EQ(r.log.Calls(), ExpectedCalls(FromReference(row), legTheorem)) << row.name;
        }
    }
}

TEST(DrawFigure, Legs1e17Scale40DrawnWrapped)
{
    const auto& rows = ReferenceLayouts();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [](const ReferenceLayout& l) { return l.name == "legs 1e17 1e17 scale 40"; });
    ASSERT_NE(row, rows.end());
    ASSERT_EQ(row->failingStep, 0);
    Recording r;
    ASSERT_NO_THROW(r.Draw({791, 612, 40, 1e17, row->c, false}));
    EXPECT_TRUE(r.Copied());
    // x0 is R(-2.83e18) reduced to its low 32 bits.
    EXPECT_EQ(r.log.Calls()[6], Bmp("Polygon", {74220684, -211964773, -74219892, -211964773, 396, -137744485}));
}

// The last call made on the bitmap before the conversion of the given step
// fails: each step sets its brush (or draws its line) before converting.
RecordedCall LastCallBeforeFailingStep(int step)
{
    switch (step) {
    case 4: return Bmp("Rectangle", {-1, -1, 792, 613});
    case 6: return Bmp("SetBrushColor", {clRed});
    case 7: return Bmp("SetBrushColor", {clGreen});
    case 10: return Bmp("LineTo");
    default: return Bmp("TextOut");
    }
}

// Legs of 10^18 (and others beyond 64 bits): the invalid-operation error at
// the first coordinate that does not fit, nothing copied, the bitmap released.
TEST(DrawFigure, CoordinateBeyond64BitsEndsTheDrawing)
{
    int failing = 0;
    for (const ReferenceLayout& row : ReferenceLayouts()) {
        if (row.failingStep == 0)
            continue;
        ++failing;
        Recording r;
        EXPECT_THROW(r.Draw({row.width, row.height, row.scale, row.b, row.c, false}), EInvalidOp) << row.name;
        EXPECT_FALSE(r.Copied()) << row.name;
        ASSERT_GE(r.log.Calls().size(), 2u);
        EXPECT_EQ(r.log.Calls().back(), Bmp("Release")) << row.name;
        const RecordedCall& last = r.log.Calls()[r.log.Calls().size() - 2];
        const RecordedCall expected = LastCallBeforeFailingStep(row.failingStep);
        EXPECT_EQ(last.op, expected.op) << row.name;
        if (!expected.args.empty()) {
            EXPECT_EQ(last, expected) << row.name;
        }
    }
    EXPECT_GE(failing, 3);  // the table holds failures at steps 4 and 6
}

TEST(DrawFigure, Legs1e18Scale40FailsAtX0)
{
    Recording r;
    const double c = 0x1.3a04bbdfdc9bfp+60;  // the hypotenuse of legs 10^18
    EXPECT_THROW(r.Draw({791, 612, 40, 1e18, c, false}), EInvalidOp);
    const std::vector<RecordedCall> expected = {
        Call("factory", "CreateBitmap"),
        Bmp("SetWidth", {791}),
        Bmp("SetHeight", {612}),
        Bmp("SetBrushColor", {clWhite}),
        Bmp("Rectangle", {-1, -1, 792, 613}),
        Bmp("Release"),
    };
    EXPECT_EQ(r.log.Calls(), expected);
}

// An arithmetic fault before any coordinate (inputs the recalculation never
// hands on) also releases the bitmap without copying.
TEST(DrawFigure, FaultInTheLengthsReleasesTheBitmap)
{
    Recording r;
    EXPECT_THROW(r.Draw({791, 612, 40, 4.0, 0.0, false}), EZeroDivide);
    const std::vector<RecordedCall> expected = {
        Call("factory", "CreateBitmap"), Bmp("SetWidth", {791}), Bmp("SetHeight", {612}), Bmp("Release")};
    EXPECT_EQ(r.log.Calls(), expected);
}

// A zero-size area: the bitmap has no pixels, the steps run on it to no
// effect, nothing is copied, the bitmap is released.
TEST(DrawFigure, ZeroSizeAreaCopiesNothing)
{
    for (const auto& [w, h] : {std::pair{0, 0}, std::pair{0, 612}, std::pair{791, 0}}) {
        Recording r;
        EXPECT_NO_THROW(r.Draw({w, h, 40, 4.0, 5.0, false}));
        EXPECT_FALSE(r.Copied()) << w << "x" << h;
        EXPECT_TRUE(r.Released()) << w << "x" << h;
        EXPECT_EQ(r.log.Calls()[1], Bmp("SetWidth", {w}));
        EXPECT_EQ(r.log.Calls()[2], Bmp("SetHeight", {h}));
    }
}

} // namespace
} // namespace rz
