// SPDX-License-Identifier: GPL-3.0-or-later
// What the vector canvas keeps of a rectangle on the area (the background's
// frame left out, a rectangle across the edge cut there), its arcs as Qt's
// angles, and the picture that keeps its drawing as recorded calls.
#include "platform/graphics/vector_canvas.h"

#include "errors/errors.h"
#include "figure/figure.h"

#include <gtest/gtest.h>

namespace rz {
namespace {

TEST(VectorShapes, RectanglesOnTheArea)
{
    struct Case {
        const char* name;
        std::int32_t x1, y1, x2, y2;
        QRectF fill;
        std::vector<QLineF> edges;
        bool closed;
    };
    const QSize area(791, 612);
    const Case cases[] = {
        // The background: its outline on the columns -1 and 791, the rows -1
        // and 612, all outside; its fill the whole area.
        {"background", -1, -1, 792, 613, QRectF(-0.5, -0.5, 791, 612), {}, false},
        {"inside", 10, 20, 30, 40, QRectF(9.5, 19.5, 20, 20),
         {QLineF(10, 20, 29, 20), QLineF(29, 20, 29, 39), QLineF(10, 39, 29, 39), QLineF(10, 20, 10, 39)}, true},
        {"corners_given_the_other_way", 30, 40, 10, 20, QRectF(9.5, 19.5, 20, 20),
         {QLineF(10, 20, 29, 20), QLineF(29, 20, 29, 39), QLineF(10, 39, 29, 39), QLineF(10, 20, 10, 39)}, true},
        // Across the left edge: the left edge left out, the others cut.
        {"across_the_left_edge", -5, 100, 6, 110, QRectF(-0.5, 99.5, 6, 10),
         {QLineF(0, 100, 5, 100), QLineF(5, 100, 5, 109), QLineF(0, 109, 5, 109)}, false},
        {"one_column_wide", 50, 50, 51, 60, QRectF(49.5, 49.5, 1, 10),
         {QLineF(50, 50, 50, 50), QLineF(50, 50, 50, 59), QLineF(50, 59, 50, 59)}, false},
        {"empty", 50, 50, 50, 60, QRectF(), {}, false},
        {"wholly_outside", 800, 0, 900, 100, QRectF(), {}, false},
        {"far_coordinates", INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, QRectF(-0.5, -0.5, 791, 612), {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RectangleOnArea shape = RectangleShape(c.x1, c.y1, c.x2, c.y2, area);
        EXPECT_EQ(shape.fill, c.fill);
        EXPECT_EQ(shape.edges, c.edges);
        EXPECT_EQ(shape.closed, c.closed);
    }
    EXPECT_TRUE(RectangleShape(0, 0, 10, 10, QSize(0, 5)).fill.isEmpty());
}

TEST(VectorShapes, ArcsInQtsAngles)
{
    // The Thales arc of legs 3 and 4 at scale 40: from B over the top to A.
    const std::optional<ArcShape> thales = ArcShapeOf(296, 227, 496, 427, 496, 327, 296, 327);
    ASSERT_TRUE(thales);
    EXPECT_EQ(thales->box, QRectF(QPointF(296, 227), QPointF(496, 427)));
    EXPECT_DOUBLE_EQ(thales->start, 0);
    EXPECT_DOUBLE_EQ(thales->sweep, 180);
    // The same direction twice: the whole ellipse.
    const std::optional<ArcShape> whole = ArcShapeOf(0, 0, 10, 20, 10, 10, 20, 10);
    ASSERT_TRUE(whole);
    EXPECT_DOUBLE_EQ(whole->sweep, 360);
    EXPECT_FALSE(ArcShapeOf(0, 0, 0, 20, 1, 1, 2, 2));
}

// The picture keeps what DrawFigure made on its canvas and makes it again,
// call for call, on another canvas.
TEST(VectorShapes, APictureReplaysItsRecordedCalls)
{
    // DrawFigure's own bitmap drawn onto a picture's canvas: a picture in a
    // picture cannot be kept, and says so when it is replayed.
    VectorPicture picture;
    VectorPictureFactory factory;
    DrawFigure({791, 612, 40, 4, 5, true}, factory, picture.Canvas());
    CallLog ignored;
    RecordingCanvas elsewhere(ignored, "elsewhere");
    EXPECT_THROW(picture.ReplayOn(elsewhere), EInternalError);

    VectorPicture drawn;
    drawn.Canvas().SetBrushColor(clYellow);
    const TPoint triangle[] = {{296, 327}, {496, 327}, {424, 231}};
    drawn.Canvas().Polygon(triangle, 3);
    drawn.Canvas().MoveTo(424, 231);
    drawn.Canvas().LineTo(424, 527);
    drawn.Canvas().TextOut(276, 327, "A");
    CallLog log;
    RecordingCanvas again(log, "again");
    drawn.ReplayOn(again);
    ASSERT_EQ(log.Calls().size(), drawn.Operations().Calls().size());
    for (std::size_t i = 0; i < log.Calls().size(); ++i) {
        RecordedCall expected = drawn.Operations().Calls()[i];
        expected.target = "again";
        EXPECT_EQ(log.Calls()[i], expected);
    }
    EXPECT_EQ(log.Calls()[1].ToString(), "again.Polygon(296, 327, 496, 327, 424, 231)");
    // A copy keeps the same calls and records on its own.
    VectorPicture copy(drawn);
    copy.Canvas().LineTo(0, 0);
    EXPECT_EQ(copy.Operations().Calls().size(), drawn.Operations().Calls().size() + 1);
}

} // namespace
} // namespace rz
