// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing area: its paint event, the copy of a bitmap onto it, and the
// figure it keeps when a paint draws nothing.
#include "platform/controls/tpaintbox.h"
#include "errors/errors.h"
#include "platform/graphics/qimage_bitmap.h"
#include "platform/graphics/qt_canvas.h"
#include "figure/figure.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace rz {
namespace {

// Paints the whole bitmap in one colour and copies it onto the area.
void DrawFilled(TPaintBox& box, TColor color)
{
    QImageBitmapFactory factory(box.devicePixelRatioF());
    std::unique_ptr<TBitmap> bitmap = factory.CreateBitmap();
    bitmap->SetWidth(box.width());
    bitmap->SetHeight(box.height());
    bitmap->Canvas().SetBrushColor(color);
    bitmap->Canvas().Rectangle(-1, -1, box.width() + 1, box.height() + 1);
    box.Canvas().Draw(0, 0, *bitmap);
}

QColor ShownAt(QWidget& w, QPoint p)
{
    return w.grab(QRect(p, QSize(1, 1))).toImage().pixelColor(0, 0);
}

// What the screen shows of the widget, without painting it anew.
QImage OnScreen(const QWidget& w)
{
    const QPoint at = w.mapTo(w.window(), QPoint(0, 0));
    return w.screen()->grabWindow(w.window()->winId(), at.x(), at.y(), w.width(), w.height()).toImage();
}

// The pixels of `image` inside and outside `band` that are not `colour`.
std::pair<int, int> OtherThan(const QImage& image, const QRegion& band, const QColor& colour)
{
    std::pair<int, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() != colour.rgb())
                ++(band.contains(QPoint(x, y)) ? counts.first : counts.second);
    return counts;
}

class PaintBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_ = std::make_unique<QWidget>();
        window_->resize(300, 200);
        QPalette palette = window_->palette();
        palette.setColor(QPalette::Window, Qt::white);
        window_->setPalette(palette);
        box_ = new TPaintBox(window_.get());
        box_->setGeometry(50, 20, 200, 150);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    std::unique_ptr<QWidget> window_;
    TPaintBox* box_ = nullptr;
};

// The figures are drawn into the memory of the figure the area shows, which
// it lends to the bitmap: after the first figure, every figure of the area's
// size is the same image, no second one is kept beside it, and each shows
// exactly what the same drawing shows on a painter over a white image that
// had nothing before (made white there by QImage::fill, here only where the
// figure before was not white).
TEST(PaintBoxFigures, EachFigureIsDrawnIntoTheMemoryOfTheOneShown)
{
    QWidget window;
    window.resize(820, 640);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    auto* box = new TPaintBox(&window);
    box->setGeometry(10, 10, 791, 612);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(box->devicePixelRatioF(), 1.0);
    QImageBitmapFactory lent;
    lent.SetLender(box);
    std::mt19937 rng(31);
    std::uniform_real_distribution<double> leg(0.2, 9.0);
    std::uniform_int_distribution<int> scale(5, 100);
    const uchar* memory = nullptr;
    for (int i = 0; i < 40; ++i) {
        const double a = leg(rng), b = leg(rng);
        const FigureInput in{791, 612, scale(rng), b, std::sqrt(a * a + b * b), i % 3 == 0};
        DrawFigure(in, lent, box->Canvas());
        EXPECT_FALSE(ImageKeptForReuse()) << "a second image beside the one shown";
        const QImage& shown = box->Surface();
        if (i == 0)
            memory = shown.constBits();
        EXPECT_EQ(shown.constBits(), memory) << "figure " << i << " in new memory";

        QImage expected(791, 612, QImage::Format_RGB32);
        expected.fill(Qt::white);
        {
            QImageBitmapFactory fresh;
            QPainter painter(&expected);
            QPainterCanvas canvas(painter, expected.size());
            DrawFigure(in, fresh, canvas);
        }
        DropImageKeptForReuse();
        ASSERT_EQ(shown, expected) << "figure " << i;
    }
}

// A new figure is shown by repainting only where the old one or the new one
// is not white: after every figure the screen shows exactly the kept figure,
// and most repaints cover less than the whole area.
TEST(PaintBoxFigures, RepaintingWhereTheFiguresAreShowsTheWholeFigure)
{
    QWidget window;
    window.resize(820, 640);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    auto* box = new TPaintBox(&window);
    box->setGeometry(10, 10, 791, 612);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    struct PaintRegions : QObject {
        std::vector<QRegion> regions;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                regions.push_back(static_cast<QPaintEvent*>(e)->region());
            return false;
        }
    } paints;
    box->installEventFilter(&paints);
    QImageBitmapFactory lent;
    lent.SetLender(box);
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> leg(0.2, 6.0);
    std::uniform_int_distribution<int> scale(5, 60);
    int partial = 0;
    for (int i = 0; i < 30; ++i) {
        const double a = leg(rng), b = leg(rng);
        DrawFigure({791, 612, scale(rng), b, std::sqrt(a * a + b * b), i % 4 == 1}, lent, box->Canvas());
        QApplication::processEvents();
        ASSERT_EQ(OnScreen(*box).convertToFormat(QImage::Format_RGB32), box->Surface()) << "figure " << i;
        for (const QRegion& r : paints.regions)
            partial += !QRegion(box->rect()).subtracted(r).isEmpty();
        paints.regions.clear();
    }
    EXPECT_GT(partial, 15);
    // Hidden, a figure does not reach the screen: the next one is shown whole.
    box->hide();
    DrawFigure({791, 612, 40, 4.0, 5.0, false}, lent, box->Canvas());
    box->show();
    QApplication::processEvents();
    DrawFigure({791, 612, 41, 4.0, 5.0, false}, lent, box->Canvas());
    QApplication::processEvents();
    EXPECT_EQ(OnScreen(*box).convertToFormat(QImage::Format_RGB32), box->Surface());
}

// A drawing that ends without showing its bitmap gives the lent figure back:
// unchanged when it had not drawn yet, else as far as it was drawn, which
// the area then says.
TEST(PaintBoxFigures, ALentFigureComesBack)
{
    QWidget window;
    window.resize(300, 200);
    auto* box = new TPaintBox(&window);
    box->setGeometry(0, 0, 200, 150);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QImageBitmapFactory lent(box->devicePixelRatioF());
    lent.SetLender(box);
    DrawFilled(*box, clBlue);  // not lent: the first figure
    const QImage blue = box->Surface().copy();
    {
        std::unique_ptr<TBitmap> bitmap = lent.CreateBitmap();
        bitmap->SetWidth(box->width());
        bitmap->SetHeight(box->height());
        EXPECT_TRUE(box->Surface().isNull()) << "not lent";
    }
    EXPECT_EQ(box->Surface(), blue);
    EXPECT_FALSE(box->FigureSpoilt());
    {
        std::unique_ptr<TBitmap> bitmap = lent.CreateBitmap();
        bitmap->SetWidth(box->width());
        bitmap->SetHeight(box->height());
        bitmap->Canvas().SetBrushColor(clRed);
        bitmap->Canvas().Rectangle(10, 10, 20, 20);
    }
    EXPECT_TRUE(box->FigureSpoilt());
    EXPECT_EQ(box->Surface().pixelColor(15, 15), QColor(255, 0, 0));
    EXPECT_EQ(box->Surface().pixelColor(100, 100), QColor(255, 255, 255));
    DrawFilled(*box, clYellow);
    EXPECT_FALSE(box->FigureSpoilt());
    // A copy held elsewhere keeps the figure from being lent.
    const QImage held = box->Surface();
    {
        std::unique_ptr<TBitmap> bitmap = lent.CreateBitmap();
        bitmap->SetWidth(box->width());
        bitmap->SetHeight(box->height());
        EXPECT_FALSE(box->Surface().isNull());
    }
    EXPECT_EQ(box->Surface(), held);
}

TEST_F(PaintBoxTest, PaintEventRunsOnPaintWhichDrawsIntoTheArea)
{
    int paints = 0;
    bool inPaint = false;
    box_->OnPaint = [&] {
        ++paints;
        inPaint = box_->InPaint();
        DrawFilled(*box_, clYellow);
    };
    box_->repaint();
    EXPECT_GE(paints, 1);
    EXPECT_TRUE(inPaint);
    EXPECT_FALSE(box_->InPaint());
    EXPECT_EQ(ShownAt(*box_, {100, 75}), QColor(255, 255, 0));
}

TEST_F(PaintBoxTest, DrawOutsideAPaintShowsAtOnceWithoutPaintingAgain)
{
    int handlerRuns = 0;
    box_->OnPaint = [&] { ++handlerRuns; };
    QApplication::processEvents();
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } counter;
    box_->installEventFilter(&counter);
    const int before = handlerRuns;

    DrawFilled(*box_, clRed);

    // The area was repainted inside the call, before any event was handled,
    // and that repaint only copied the new figure.
    EXPECT_EQ(counter.paints, 1);
    EXPECT_EQ(handlerRuns, before) << "the copy ran the paint handler";
    EXPECT_EQ(box_->Surface().pixelColor(10, 10), QColor(255, 0, 0));
    box_->removeEventFilter(&counter);
    EXPECT_EQ(ShownAt(*box_, {100, 75}), QColor(255, 0, 0));
}

// At rest the kept figure is packed into 8-bit indices and unpacked, the
// same pixels, by whatever needs it; showing the focus mark then still runs
// no paint handler.
TEST_F(PaintBoxTest, AtRestTheFigureIsPackedAndComesBackTheSame)
{
    int handlerRuns = 0;
    box_->OnPaint = [&] { ++handlerRuns; };
    QImageBitmapFactory factory(box_->devicePixelRatioF());
    std::unique_ptr<TBitmap> bitmap = factory.CreateBitmap();
    bitmap->SetWidth(box_->width());
    bitmap->SetHeight(box_->height());
    bitmap->Canvas().SetBrushColor(clBlue);
    bitmap->Canvas().Rectangle(30, 40, 90, 61);
    bitmap->Canvas().SetFontSize(12);
    bitmap->Canvas().TextOut(100, 80, "a = 3");  // smoothed letters: more colours
    box_->Canvas().Draw(0, 0, *bitmap);
    bitmap.reset();
    const QImage figure = box_->Surface().copy();
    QApplication::processEvents();
    const int runsBefore = handlerRuns;
    ASSERT_TRUE(QTest::qWaitFor([&] { return box_->FigurePackedAtRest(); }, 10000))
        << "not packed after 10 s at rest";

    box_->setFocusPolicy(Qt::StrongFocus);
    box_->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(handlerRuns, runsBefore) << "the focus mark ran the paint handler";
    EXPECT_FALSE(box_->FigurePackedAtRest());
    EXPECT_EQ(box_->Surface(), figure);
    // Inside the band the mark, beyond it the figure as it was.
    const QImage shown = OnScreen(*box_).convertToFormat(QImage::Format_RGB32);
    const QRect inner = box_->rect().adjusted(5, 5, -5, -5);
    if (box_->devicePixelRatioF() == 1.0) {
        EXPECT_EQ(shown.copy(inner), figure.convertToFormat(QImage::Format_RGB32).copy(inner));
    }
    // A figure of more than 256 colours is kept as it is.
    std::unique_ptr<TBitmap> many = factory.CreateBitmap();
    many->SetWidth(box_->width());
    many->SetHeight(box_->height());
    for (int i = 0; i < 300; ++i) {
        many->Canvas().SetBrushColor(static_cast<TColor>(0x010203 * i));
        many->Canvas().Rectangle(i % 30 * 6, i / 30 * 6, i % 30 * 6 + 6, i / 30 * 6 + 6);
    }
    box_->Canvas().Draw(0, 0, *many);
    many.reset();
    QTest::qWait(1500);
    EXPECT_FALSE(box_->FigurePackedAtRest());
}

// Drawing during a paint must not ask for another paint, or the area would
// repaint (and recalculate) without end.
TEST_F(PaintBoxTest, APaintThatDrawsAsksForNoFurtherPaint)
{
    int paints = 0;
    box_->OnPaint = [&] {
        ++paints;
        DrawFilled(*box_, clYellow);
        box_->Canvas().SetBrushColor(clRed);
        box_->Canvas().Rectangle(0, 0, 5, 5);
    };
    box_->repaint();
    QApplication::processEvents();
    const int settled = paints;
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(paints, settled);
    EXPECT_EQ(box_->Surface().pixelColor(2, 2), QColor(255, 0, 0));
}

TEST_F(PaintBoxTest, AFailedPaintShowsTheLastFigure)
{
    DrawFilled(*box_, clBlue);
    box_->OnPaint = [] { /* draws nothing, as a paint whose recalculation failed */ };
    box_->repaint();
    EXPECT_EQ(ShownAt(*box_, {100, 75}), QColor(0, 0, 255));
}

TEST_F(PaintBoxTest, WindowColourWhereNothingWasDrawn)
{
    box_->repaint();
    EXPECT_EQ(ShownAt(*box_, {100, 75}), QColor(Qt::white));
    DrawFilled(*box_, clGreen);
    window_->resize(400, 300);
    box_->resize(300, 250);
    box_->repaint();
    EXPECT_EQ(ShownAt(*box_, {100, 75}), QColor(0, 128, 0));
    EXPECT_EQ(ShownAt(*box_, {280, 230}), QColor(Qt::white)) << "grown area";
}

// What changes only the area's own look runs no paint handler: the focus
// coming and going (the mark shown and hidden over the kept figure), the
// window going inactive and active, a new font. After a new zoom
// the next paint draws the kept figure anew (OnRedraw), and only that one.
TEST_F(PaintBoxTest, ItsOwnLookChangesWithoutThePaintHandler)
{
    int paints = 0, redraws = 0;
    box_->OnPaint = [&] {
        ++paints;
        DrawFilled(*box_, clYellow);
    };
    box_->OnRedraw = [&] {
        ++redraws;
        DrawFilled(*box_, clBlue);
    };
    box_->repaint();
    ASSERT_EQ(paints, 1);
    box_->setFocusPolicy(Qt::TabFocus);
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QApplication::processEvents();
    paints = 0;

    box_->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(box_->hasFocus());
    const auto [inBand, outside] = OtherThan(OnScreen(*box_), box_->FocusBand(), QColor(255, 255, 0));
    EXPECT_GT(inBand, 100) << "no mark";
    EXPECT_EQ(outside, 0);
    EXPECT_TRUE(box_->FocusBand().contains(QPoint(2, 2)));
    EXPECT_FALSE(box_->FocusBand().contains(QPoint(6, 6)));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    box_->clearFocus();
    QFont font = box_->font();
    font.setPixelSize(font.pixelSize() + 3);
    box_->setFont(font);
    QApplication::processEvents();
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(OtherThan(OnScreen(*box_), box_->FocusBand(), QColor(255, 255, 0)), std::pair(0, 0))
        << "the mark stayed";

    box_->SetZoom(1.5, box_->size());
    QApplication::processEvents();
    box_->repaint();
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(paints, 1);
}

TEST_F(PaintBoxTest, CanvasRefusesABitmapOfAnotherKind)
{
    struct Other final : TBitmap {
        void SetWidth(int) override {}
        void SetHeight(int) override {}
        int Width() const override { return 1; }
        int Height() const override { return 1; }
        TCanvas& Canvas() override { std::abort(); }
    } other;
    EXPECT_THROW(box_->Canvas().Draw(0, 0, other), rz::EInternalError);
}

TEST_F(PaintBoxTest, BitmapAtTwiceThePixelRatioStaysSharp)
{
    QImageBitmapFactory factory(2.0);
    std::unique_ptr<TBitmap> bitmap = factory.CreateBitmap();
    bitmap->SetWidth(200);
    bitmap->SetHeight(150);
    bitmap->Canvas().SetBrushColor(clRed);
    bitmap->Canvas().Rectangle(10, 10, 11, 11);  // one logical pixel: outline only
    box_->Canvas().Draw(0, 0, *bitmap);
    EXPECT_EQ(box_->Surface().devicePixelRatio(), 2.0);
    EXPECT_EQ(box_->Surface().size(), QSize(400, 300));
}

} // namespace
} // namespace rz
