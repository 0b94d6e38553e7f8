// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting the scale: the largest scale from 5 to 100 at which everything the
// drawing makes (polygons, the arc's upper half, the letters' cells) lies
// inside the area, checked against every scale's recorded drawing.
#include "export_fixture.h"

#include "figure/recording_canvas.h"
#include "output/fit_scale.h"
#include "triangle/numtext.h"

#include <QFont>
#include <QFontMetrics>

#include <algorithm>

namespace rz::test {
namespace {

// Whether every call of one recorded drawing stays inside W x H: polygon
// vertices, the arc's box from its top down to its start point's row, and
// the letters' cells measured in the figure's font.
bool DrawingInside(const CallLog& log, int width, int height)
{
    QFont font;
    font.setFamily(QStringLiteral("Verdana"));
    font.setPixelSize(FontPixelHeight(16));
    const QFontMetrics metrics(font);
    std::int64_t left = INT64_MAX, top = INT64_MAX, right = INT64_MIN, bottom = INT64_MIN;
    const auto include = [&](std::int64_t x, std::int64_t y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    };
    bool sawBackground = false;
    for (const RecordedCall& call : log.CallsOf("bitmap")) {
        if (call.op == "Polygon") {
            for (std::size_t i = 0; i + 1 < call.args.size(); i += 2)
                include(call.args[i], call.args[i + 1]);
        } else if (call.op == "Arc") {
            include(call.args[0], call.args[1]);
            include(call.args[2], call.args[5]);  // down to the row of B
        } else if (call.op == "TextOut") {
            const QString text = QString::fromStdString(call.text);
            include(call.args[0], call.args[1]);
            include(call.args[0] + metrics.horizontalAdvance(text) - 1, call.args[1] + metrics.height() - 1);
        } else if (call.op == "Rectangle") {
            sawBackground = true;  // the background, outline outside the bitmap
        }
    }
    EXPECT_TRUE(sawBackground);
    return left >= 0 && top >= 0 && right < width && bottom < height;
}

struct FitCase {
    const char* name;
    const char* legA;
    const char* legB;
    bool legTheorem;
    int width, height;
};

const FitCase kFitCases[] = {
    {"legs_3_4", "3", "4", false, 791, 612},
    {"legs_3_4_leg_theorem", "3", "4", true, 791, 612},
    {"legs_5_12", "5", "12", false, 791, 612},
    {"legs_12_5", "12", "5", true, 791, 612},
    {"legs_1_1", "1", "1", false, 791, 612},
    {"too_long_even_at_5", "60", "80", false, 791, 612},
    {"hypotenuse_above_the_area", "300", "400", false, 791, 612},
    {"small_area", "3", "4", false, 120, 90},
    {"maximized_area", "3", "4", true, 1087, 916},
};

TEST(FittingScale, IsTheLargestScaleWhoseDrawingStaysInside)
{
    const LetterCells letters = FigureLetterCells();
    for (const FitCase& c : kFitCases) {
        SCOPED_TRACE(c.name);
        const double a = static_cast<double>(StrToFloat(c.legA, NumberFormat()));
        const double b = static_cast<double>(StrToFloat(c.legB, NumberFormat()));
        const double hyp = std::sqrt(a * a + b * b);
        int expected = 5;
        for (int s = 5; s <= 100; ++s) {
            CallLog log;
            RecordingBitmapFactory factory(log);
            RecordingCanvas area(log, "area");
            DrawFigure({c.width, c.height, s, b, hyp, c.legTheorem}, factory, area);
            if (DrawingInside(log, c.width, c.height))
                expected = s;
        }
        EXPECT_EQ(FittingScale({c.width, c.height, 40, b, hyp, c.legTheorem}, letters), expected);
    }
}

TEST(FittingScale, KnownScalesOfTheWindowsArea)
{
    const LetterCells letters = FigureLetterCells();
    // Legs 3 and 4 (y0 = 327 at every scale): the square over c's bottom
    // 327 + 5s must stay at row 611 at most, so s <= 56; the square over b's
    // top 327 - 5.6s allows 58.
    const int fit34 = FittingScale({791, 612, 40, 4, 5, false}, letters);
    EXPECT_EQ(fit34, 56);
    // Legs 5 and 12 (c = 13, y0 = 322): the square over b's top
    // 322 - (q + h')s with q + h' = 204/13 allows s <= 20.5; the bottom 22.
    EXPECT_EQ(FittingScale({791, 612, 40, 12, 13, false}, letters), 20);
    // Legs 60 and 80: the square over c alone is 500 high below y0 = 257.
    EXPECT_EQ(FittingScale({791, 612, 40, 80, 100, false}, letters), 5);
    // The same figure in both views: the rectangles cover the square's place.
    EXPECT_EQ(FittingScale({791, 612, 40, 4, 5, true}, letters), fit34);
    // Coordinates beyond the 64-bit range fit nowhere.
    EXPECT_EQ(FittingScale({791, 612, 40, 1e18, 1e18, false}, letters), 5);
}

TEST_F(ExportTest, FitScaleSetsTheScaleAndRedraws)
{
    SetFigure({"legs_5_12", "5", "12", 40, false});
    const int expected = FittingScale({791, 612, 40, 12, 13, false}, FigureLetterCells());
    ASSERT_LT(expected, 40);  // 5 / 12 at scale 40 runs off the area
    menu_->FitScaleToArea();
    QApplication::processEvents();
    EXPECT_EQ(form_->UpDown1->Position(), expected);
    EXPECT_EQ(form_->Edit3->Text(), QString::number(expected));
    EXPECT_TRUE(SamePixels(FigureImage({791, 612, expected, 12, 13, false}, 1.0), AreaImage()));
    EXPECT_TRUE(reports_.empty());

    // A leg that is not a number: the report, the scale kept.
    form_->Edit1->SetText(QStringLiteral("x"));
    menu_->FitScaleToArea();
    EXPECT_EQ(ReportTexts(), std::vector<QString>{QStringLiteral("'x' ist kein gültiger Gleitkommawert.")});
    EXPECT_EQ(form_->UpDown1->Position(), expected);
}

} // namespace
} // namespace rz::test
