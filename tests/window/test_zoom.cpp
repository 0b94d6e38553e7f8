// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom of the whole window: at 0.8, 1.25 and 2 every control inside the
// window at its zoomed place and font, the figure's pixels those of a bitmap
// drawn at the zoomed ratio; back at 1 the window as designed; maximized at a
// zoom; the zoom's keys; the fit to the screen; and the zoom's arithmetic.
#include "window_fixture.h"

#include "app/figure_menu.h"
#include "app/form_layout.h"
#include "app/form_zoom.h"
#include "app/window_zoom.h"
#include "output/figure_export.h"

#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

#include <map>
#include <string>

namespace rz::test {
namespace {

using zoom::Zoomed;

// The components that are shown (the hidden list and the timer are not).
std::vector<const layout::Component*> ShownRows()
{
    // The list holds pointers into the range that layout::Components() gives, so that range has to
    // outlive the list.
    std::vector<const layout::Component*> rows;
    for (const layout::Component& row : layout::Components()) {
        // Callers fetch a QWidget for each row, which a timer is not. The list box would fail the
        // containment checks, since its place reaches below the bottom of Panel1.
        if (row.kind != layout::Kind::Timer && row.kind != layout::Kind::ListBox)
            rows.push_back(&row);
    }
    return rows;
}

// A widget's place in the window's client coordinates.
QRect InWindow(const QWidget& widget, const QWidget& window)
{
    // mapTo() adds up the offsets of the parents in between, so window has to be an ancestor of
    // widget or the widget itself. At zoom 1, Edit1 at 88, 16 in Panel1 gives 88, 52.
    return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

// The pixel size of the layout font a component shows.
int LayoutFontPixels(const layout::Component& row)
{
    // A component that takes its parent's font is resolved in one step: inside a panel it gets the
    // panel font, directly in the window the window font.
    layout::FontId id = row.font;
    if (id == layout::FontId::Parent)
        id = row.parent != nullptr ? layout::FontId::Panel : layout::FontId::Window;
    // The layout keeps font heights as negative numbers, so the sign is turned to get pixels: -12
    // gives 12.
    return -layout::Font(id).height;
}

// The figure for legs 3 and 4 at scale 40 on the designed area, as a bitmap
// drawn at `ratio` makes it.
QImage ExpectedFigure(qreal ratio, bool legTheorem = false)
{
    // The triangle is given by b and c alone. Leg a follows from them as the root of 25 - 16,
    // which is 3. Width and height stay those of the designed area, and the ratio alone decides
    // how many pixels the bitmap gets.
    FigureInput in;
    in.width = 791;
    in.height = 612;
    in.scale = 40;
    in.b = 4;
    in.c = 5;
    in.legTheorem = legTheorem;
    return FigureImage(in, ratio).convertToFormat(QImage::Format_RGB32);
}

// The pixels of two images differ nowhere (sizes first).
::testing::AssertionResult SamePixels(const QImage& expected, const QImage& actual)
{
    // The loops below take their bounds from one image and read both, so unequal sizes have to be
    // turned away before them.
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height()
                                             << " instead of " << expected.width() << "x" << expected.height();
    // Both images are brought to one format without alpha, so only colours are compared and not
    // the way the two images store them.
    const QImage a = expected.convertToFormat(QImage::Format_RGB32);
    const QImage b = actual.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // The count goes up only for a differing pixel, because && skips the right side
            // otherwise. The first hit in reading order sees the count at 0 and is the one
            // reported.
            if (a.pixel(x, y) != b.pixel(x, y) && differing++ == 0)
                first = {x, y};
        }
    }
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ, the first at (" << first.x() << ", "
                                         << first.y() << ")";
}

// What must come back after zooming: each control's place in its parent, its font and the window's
// client size. The maps are keyed by name, so two snapshots can be matched entry by entry.
struct Snapshot {
    std::map<std::string, QRect> places;
    std::map<std::string, QFont> fonts;
    QSize client;
};

Snapshot Take(TForm1& form)
{
    Snapshot s;
    s.client = form.size();
    for (const layout::Component* row : ShownRows()) {
        auto& widget = form.Components().ComponentAs<QWidget>(row->name);
        s.places[row->name] = widget.geometry();
        s.fonts[row->name] = widget.font();
    }
    // The radio buttons are made by the group and have no layout rows of their own. They are added
    // under the names item0, item1 and so on, which do not clash with component names.
    for (int i = 0; i < form.RadioGroup1->ItemCount(); ++i) {
        const std::string name = "item" + std::to_string(i);
        s.places[name] = form.RadioGroup1->ItemButton(i)->geometry();
        s.fonts[name] = form.RadioGroup1->ItemButton(i)->font();
    }
    return s;
}

// The parameter is the zoom. Each TEST_P below runs once for each value given to the
// instantiation, with a window of its own from the fixture.
class ZoomTest : public WindowTest, public ::testing::WithParamInterface<double> {};

TEST_P(ZoomTest, EveryControlAtItsZoomedPlaceInsideTheWindowAndTheFigureAtTheZoomedRatio)
{
    const double z = GetParam();
    form_->SetZoom(z);
    // Resize and layout events may still be queued after SetZoom, so they are delivered before
    // sizes and places are read.
    QApplication::processEvents();
    EXPECT_EQ(form_->Zoom(), z);
    // At 1.25 this is 1230 by 855, the designed 984 by 684 with both sides multiplied.
    EXPECT_EQ(form_->size(), Zoomed(QSize(984, 684), z));

    const QRect window = form_->rect();
    for (const layout::Component* row : ShownRows()) {
        SCOPED_TRACE(row->name);
        auto& widget = form_->Components().ComponentAs<QWidget>(row->name);
        const QRect place = InWindow(widget, *form_);
        EXPECT_TRUE(window.contains(place)) << "at " << place.x() << "," << place.y() << " "
                                            << place.width() << "x" << place.height();
        // The window alone is not enough: a control can lie inside the window and still be cut off
        // by the panel that holds it.
        EXPECT_TRUE(widget.parentWidget()->rect().contains(widget.geometry()));
        // The row's numbers are relative to the parent, like geometry(), so no offset is added. At
        // zoom 2, Edit1's 88, 16, 81, 22 becomes 176, 32, 162, 44.
        const QRect zoomed = Zoomed(QRect(row->left, row->top, row->width, row->height), z);
        if (row->kind == layout::Kind::Label) {
            // Labels size themselves to their zoomed captions.
            EXPECT_EQ(widget.pos(), zoomed.topLeft());
            // The cast is valid because the row's kind is Label. The width is only bounded from
            // below, as a label must not cut its caption but may be a little wider.
            EXPECT_GE(widget.width(), widget.fontMetrics().horizontalAdvance(static_cast<QLabel&>(widget).text()));
        } else {
            EXPECT_EQ(widget.geometry(), zoomed);
        }
        if (row->kind != layout::Kind::PaintBox) {
            EXPECT_EQ(widget.font().pixelSize(), Zoomed(LayoutFontPixels(*row), z));
        }
    }
    // Every language, down to the last, inside the group and the window.
    for (int i = 0; i < form_->RadioGroup1->ItemCount(); ++i) {
        const QRadioButton* item = form_->RadioGroup1->ItemButton(i);
        SCOPED_TRACE(item->text().toStdString());
        EXPECT_TRUE(form_->RadioGroup1->rect().contains(item->geometry()));
        EXPECT_TRUE(window.contains(InWindow(*item, *form_)));
        EXPECT_EQ(item->font().pixelSize(), Zoomed(12, z));
    }
    EXPECT_EQ(form_->RadioGroup1->ItemButton(6)->text(), QStringLiteral("Spanisch"));
    // The indicators keep their proportion to the captions.
    for (QStyle::PixelMetric metric : {QStyle::PM_IndicatorWidth, QStyle::PM_ExclusiveIndicatorHeight}) {
        // The base comes from the application's style, which the zoom leaves alone. The controls
        // are asked through their own style(), since the zoomed sizes must not spread to other
        // widgets.
        const int base = QApplication::style()->pixelMetric(metric);
        EXPECT_EQ(form_->CheckBox1->style()->pixelMetric(metric), Zoomed(base, z)) << metric;
        EXPECT_EQ(form_->RadioGroup1->ItemButton(6)->style()->pixelMetric(metric), Zoomed(base, z)) << metric;
    }

    // The figure keeps the designed area's coordinates; its bitmap has the
    // zoom's ratio, and the area shows that bitmap's pixels one to one.
    Repaint();
    EXPECT_EQ(form_->PaintBox1->LayoutSize(), QSize(791, 612));
    EXPECT_EQ(form_->PaintBox1->Surface().devicePixelRatio(), z);
    const QImage expected = ExpectedFigure(z);
    const QImage surface = form_->PaintBox1->Surface().convertToFormat(QImage::Format_RGB32);
    // The surface may be larger than the figure, so it is cropped to the expected size first. That
    // size is rounded up: at 0.8 the area's 632.8 by 489.6 gives 633 by 490.
    EXPECT_TRUE(SamePixels(expected, surface.copy(0, 0, expected.width(), expected.height())));
    const QImage shown = form_->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The widget covers whole pixels between its neighbours, while the bitmap's size is rounded
    // up, so the two may differ by one in either direction. Just the part they share is compared,
    // and the next two checks keep that part from shrinking further.
    const QSize common = shown.size().boundedTo(expected.size());
    EXPECT_GE(common.width(), expected.width() - 1);
    EXPECT_GE(common.height(), expected.height() - 1);
    EXPECT_TRUE(SamePixels(expected.copy(QRect(QPoint(0, 0), common)), shown.copy(QRect(QPoint(0, 0), common))));
    // The values are those of legs 3 and 4, whatever the zoom.
    EXPECT_EQ(ValueCaptions(), kValues34);
}

TEST_P(ZoomTest, TheLanguageSwitchKeepsTheZoomedFontSizes)
{
    const double z = GetParam();
    form_->SetZoom(z);
    // The order ends at 0, so the family check after the loop sees German again. Index 4 is
    // Russian and 6 the last item.
    for (int language : {4, 6, 0}) {
        form_->RadioGroup1->SetItemIndex(language);
        // The handler is called directly, without a sender, after the index has been set. The view
        // menu's test switches the language with the same two calls.
        form_->RadioGroup1Click(nullptr);
        QApplication::processEvents();
        EXPECT_EQ(form_->Label1->font().pixelSize(), Zoomed(12, z)) << language;
        EXPECT_EQ(form_->Panel2->font().pixelSize(), Zoomed(19, z)) << language;
        EXPECT_EQ(form_->Panel3->font().pixelSize(), Zoomed(11, z)) << language;
        EXPECT_EQ(form_->RadioGroup1->ItemButton(6)->font().pixelSize(), Zoomed(12, z)) << language;
    }
    EXPECT_EQ(form_->Label1->font().family(), QStringLiteral("Verdana"));
}

// Three values for two tests give six runs: one zoom below the designed size, one uneven and one
// whole factor above it.
INSTANTIATE_TEST_SUITE_P(Zooms, ZoomTest, ::testing::Values(0.8, 1.25, 2.0));

TEST_F(WindowTest, BackAtZoomOneTheWindowIsAsDesignedPixelForPixel)
{
    Repaint();
    const Snapshot designed = Take(*form_);
    const QImage figure = form_->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(form_->Zoom(), 1.0);
    EXPECT_EQ(designed.client, QSize(984, 684));

    // The zoom goes up, below 1 and back. If each step scaled the current places instead of the
    // designed ones, the rounding errors would add up and show in the comparison below.
    for (double z : {2.0, 0.8, 1.0}) {
        form_->SetZoom(z);
        QApplication::processEvents();
    }
    Repaint();
    const Snapshot again = Take(*form_);
    EXPECT_EQ(again.client, designed.client);
    for (const auto& [name, place] : designed.places) {
        EXPECT_EQ(again.places.at(name), place) << name;
        EXPECT_EQ(again.fonts.at(name).pixelSize(), designed.fonts.at(name).pixelSize()) << name;
        EXPECT_EQ(again.fonts.at(name).family(), designed.fonts.at(name).family()) << name;
    }
    // style() falls back to the application's style when a widget has none of its own, so equal
    // pointers prove that the zoomed style was taken off again.
    EXPECT_EQ(form_->CheckBox1->style(), QApplication::style());
    EXPECT_EQ(form_->RadioGroup1->ItemButton(0)->style(), QApplication::style());
    EXPECT_EQ(form_->PaintBox1->Surface().devicePixelRatio(), 1.0);
    EXPECT_TRUE(SamePixels(figure, form_->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32)));
}

TEST_F(WindowTest, MaximizedAtAZoomTheFigureTakesTheLargerAreaAndRestoringGivesTheZoomedSize)
{
    form_->SetZoom(0.8);
    QApplication::processEvents();
    const QSize normal = form_->size();
    form_->showMaximized();
    // Maximizing is up to the platform and may arrive later, so the size is polled for at most 50
    // times 10 ms. The loop ends as soon as the size changes.
    for (int i = 0; i < 50 && form_->size() == normal; ++i)
        QTest::qWait(10);
    const QSize full = form_->size();
    ASSERT_NE(full, normal) << "the platform did not maximize";
    // The strips keep their zoomed heights and width along their edges.
    EXPECT_EQ(form_->Panel2->geometry(), QRect(0, 0, full.width(), Zoomed(36, 0.8)));
    EXPECT_EQ(form_->Panel3->geometry(),
              QRect(0, full.height() - Zoomed(36, 0.8), full.width(), Zoomed(36, 0.8)));
    EXPECT_EQ(form_->Panel1->width(), Zoomed(193, 0.8));
    EXPECT_EQ(form_->PaintBox1->geometry().right(), full.width() - 1);
    const QSize area = form_->PaintBox1->LayoutSize();
    // The window's size is taken back to layout units and cut to whole numbers, then Panel1's 193
    // and the two strips of 36 are taken off. A window of 800 by 600 would give 1000 - 193 = 807
    // by 750 - 72 = 678.
    EXPECT_EQ(area, QSize(static_cast<int>(full.width() / 0.8) - 193, static_cast<int>(full.height() / 0.8) - 72));
    Repaint();
    // Scale and legs stay at 40, 4 and 5: the larger area gives the figure more room around it and
    // does not enlarge it.
    EXPECT_TRUE(SamePixels(FigureImage(FigureInput{area.width(), area.height(), 40, 4, 5, false}, 0.8)
                               .convertToFormat(QImage::Format_RGB32),
                           form_->PaintBox1->Surface().copy(0, 0, qCeil(area.width() * 0.8),
                                                            qCeil(area.height() * 0.8))));
    // Zooming while maximized keeps the window maximized.
    form_->SetZoom(0.9);
    QApplication::processEvents();
    EXPECT_TRUE(form_->isMaximized());
    EXPECT_EQ(form_->size(), full);
    EXPECT_EQ(form_->Panel1->width(), Zoomed(193, 0.9));

    form_->showNormal();
    // Restoring has to give the size for 0.9, the zoom set while maximized, and not the size the
    // window had at 0.8 before.
    for (int i = 0; i < 50 && form_->size() != Zoomed(QSize(984, 684), 0.9); ++i)
        QTest::qWait(10);
    EXPECT_EQ(form_->size(), Zoomed(QSize(984, 684), 0.9));
    EXPECT_EQ(form_->PaintBox1->LayoutSize(), QSize(791, 612));
}

// A zoom shows the figure shown, the leg typed waits; maximizing at a zoom
// is the window system's resize, whose repaint takes it as at 100 %.
TEST_F(WindowTest, AZoomTakesNoLegTypedAndMaximizingAtAZoomDoes)
{
    form_->Edit1->SetText("5");
    form_->SetZoom(0.8);
    QApplication::processEvents();
    EXPECT_EQ(ValueCaptions(), kValues34);
    const QSize normal = form_->size();
    form_->showMaximized();
    for (int i = 0; i < 50 && form_->size() == normal; ++i)
        QTest::qWait(10);
    ASSERT_NE(form_->size(), normal) << "the platform did not maximize";
    QApplication::processEvents();
    EXPECT_EQ(form_->Label10->Caption(), QStringLiteral("6.403"));
}

TEST_F(WindowTest, ZoomKeysWorkFromAnyControlInSteps)
{
    WindowZoom& zoom = InstallWindowZoom(*form_);
    // A second call for the same window returns the zoom already installed. A second object would
    // answer each key twice.
    EXPECT_EQ(&InstallWindowZoom(*form_), &zoom);
    struct Step {
        Qt::Key key;
        double after;
    };
    // The steps run into both ends on purpose: the second key at 2.0 and at 0.8 changes nothing.
    // Key_Equal counts as plus, since on many keyboards the two share a key and plus needs Shift.
    const Step steps[] = {
        {Qt::Key_Plus, 1.1}, {Qt::Key_Plus, 1.25}, {Qt::Key_Equal, 1.5}, {Qt::Key_Plus, 1.75},
        {Qt::Key_Plus, 2.0}, {Qt::Key_Plus, 2.0},  {Qt::Key_0, 1.0},     {Qt::Key_Minus, 0.9},
        {Qt::Key_Minus, 0.8}, {Qt::Key_Minus, 0.8}, {Qt::Key_0, 1.0},
    };
    QWidget* focus[] = {form_->Edit1, form_->Button1, form_->Edit3, form_->CheckBox1};
    int i = 0;
    for (const Step& step : steps) {
        // The focus moves on by one control with each key, so the keys are proved to work from
        // text fields, a button and a check box. i is already raised when the messages print it,
        // so they count from 1.
        QWidget* at = focus[i++ % std::size(focus)];
        at->setFocus();
        QTest::keyClick(at, step.key, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(form_->Zoom(), step.after) << "step " << i;
        EXPECT_EQ(form_->size(), Zoomed(QSize(984, 684), step.after)) << "step " << i;
    }
    // The keys are no edit keys: the fields keep their texts.
    EXPECT_EQ(form_->Edit1->Text(), QStringLiteral("3"));
    EXPECT_EQ(form_->Edit3->Text(), QStringLiteral("40"));
    EXPECT_TRUE(reports_.empty());
}

TEST_F(WindowTest, FollowingTheScreenTheWindowFitsItsAvailableArea)
{
    const QScreen* screen = form_->screen();
    ASSERT_NE(screen, nullptr);
    const QRect available = screen->availableGeometry();
    // On a screen this large the fit need not be below 1, and the checks that follow would have
    // nothing to limit.
    if (available.width() >= 984 && available.height() >= 684)
        GTEST_SKIP() << "the offscreen screen is large enough for the designed window";
    WindowZoom& zoom = InstallWindowZoom(*form_);
    // Empty margins are passed as the frame, so a fit that used them alone would miss the frame
    // the platform really adds.
    zoom.FollowScreen(QMargins());
    QApplication::processEvents();
    const double fit = zoom.ScreenFit();
    EXPECT_LT(fit, 1.0);
    // The frame the platform shows counts, not the one announced.
    const QRect outer = form_->frameGeometry();
    const QRect client = form_->geometry();
    const QMargins frame(client.left() - outer.left(), client.top() - outer.top(),
                         outer.right() - client.right(), outer.bottom() - client.bottom());
    // The same fit is worked out here from the measured frame. The room comes from the available
    // area and the whole desktop together, since a centred window has to stay off the panels.
    EXPECT_EQ(fit, zoom::FitZoom(QSize(984, 684), frame, zoom::FrameRoom(available, screen->virtualGeometry())));
    EXPECT_EQ(form_->Zoom(), fit);
    EXPECT_TRUE(available.contains(form_->frameGeometry()));
    // Larger than the screen allows: no larger.
    zoom.ZoomIn();
    EXPECT_EQ(form_->Zoom(), fit);
    zoom.ActualSize();
    EXPECT_EQ(form_->Zoom(), fit);
    // Smaller, down to the smallest step.
    zoom.ZoomOut();
    // StepFrom can return its argument when no smaller step is left, as it does for 0.5, and then
    // the window stays at the fit. A fit of 0.84 would go down to 0.8.
    EXPECT_EQ(form_->Zoom(), std::min(fit, zoom::StepFrom(fit, -1)));
    EXPECT_TRUE(available.contains(form_->frameGeometry()));
    // When the screen changes, the window is fitted again: here to the same
    // room, after the zoom was set behind the fit's back.
    zoom.ActualSize();
    form_->SetZoom(1.0);
    // The test emits the screen's signal itself, as the real screen does not change during the
    // run. SetZoom above went past the WindowZoom object, so a return to the fit can only come
    // from the reaction to this signal.
    Q_EMIT form_->screen()->availableGeometryChanged(available);
    EXPECT_EQ(form_->Zoom(), fit);
    form_->SetZoom(1.0);
    Q_EMIT form_->screen()->geometryChanged(screen->geometry());
    EXPECT_EQ(form_->Zoom(), fit);
    EXPECT_TRUE(available.contains(form_->frameGeometry()));
}

TEST_F(WindowTest, TheFigureMenusViewPartZoomsInTheWindowsLanguage)
{
    FigureMenu& menu = InstallFigureMenu(*form_);
    struct Expected {
        int language;
        QStringList texts;  // the part's title, then its entries
    };
    const Expected expected[] = {
        {0, {"Ansicht", "Vergrößern", "Verkleinern", "Originalgröße"}},
        {1, {"Affichage", "Zoom avant", "Zoom arrière", "Taille réelle"}},
        {2, {"View", "Zoom in", "Zoom out", "Actual size"}},
        {3, {"Aspectus", "Amplificare", "Minuere", "Magnitudo vera"}},
        {4, {"Вид", "Увеличить", "Уменьшить", "Исходный размер"}},
        {5, {"Beeld", "Inzoomen", "Uitzoomen", "Werkelijke grootte"}},
        {6, {"Ver", "Acercar", "Alejar", "Tamaño real"}},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.language);
        form_->RadioGroup1->SetItemIndex(e.language);
        form_->RadioGroup1Click(nullptr);
        QMenu* popup = menu.OpenMenu(form_->PaintBox1->mapToGlobal(QPoint(10, 10)));
        // The part is found by its object name, because its title changes with the language.
        auto* view = popup->findChild<QMenu*>(QStringLiteral("FigureMenuView"));
        ASSERT_NE(view, nullptr);
        QStringList texts{view->title()};
        for (const QAction* a : view->actions())
            texts.append(a->text());
        EXPECT_EQ(texts, e.texts);
        popup->close();
    }
    // The entries are triggered by position, in the order compared above: 0 enlarges, 1 reduces
    // and 2 returns to the actual size. The two reductions lead from 1.1 over 1.0 to 0.9.
    QMenu* view = menu.Menu()->findChild<QMenu*>(QStringLiteral("FigureMenuView"));
    view->actions().at(0)->trigger();
    EXPECT_DOUBLE_EQ(form_->Zoom(), 1.1);
    view->actions().at(1)->trigger();
    view->actions().at(1)->trigger();
    EXPECT_DOUBLE_EQ(form_->Zoom(), 0.9);
    view->actions().at(2)->trigger();
    EXPECT_EQ(form_->Zoom(), 1.0);
    EXPECT_EQ(form_->size(), QSize(984, 684));
}

// ---------------------------------------------------------------------------
// The arithmetic

TEST(ZoomSteps, GoUpAndDownThroughTheStepsAndStopAtTheEnds)
{
    struct Case {
        double from;
        int direction;
        double to;
    };
    // A zoom between two steps goes to the neighbour on the side asked for, so 0.85 gives 0.9 or
    // 0.8. 1.1000000001 counts as 1.1 and goes down to 1.0, which keeps a rounding error from
    // using up a key press.
    const Case cases[] = {
        {1.0, +1, 1.1},  {1.0, -1, 0.9},   {0.85, +1, 0.9}, {0.85, -1, 0.8}, {1.25, +1, 1.5},
        {2.0, +1, 2.0},  {0.8, -1, 0.8},   {0.5, -1, 0.5},  {0.5, +1, 0.8},  {1.1000000001, -1, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(zoom::StepFrom(c.from, c.direction), c.to) << c.from << " " << c.direction;
    // The lower bound is the smallest fit and not the smallest step of 0.8, because a small screen
    // may need less than the keys allow.
    EXPECT_EQ(zoom::ValidZoom(0.1), zoom::kSmallestFit);
    EXPECT_EQ(zoom::ValidZoom(9), zoom::kLargestStep);
    // NaN compares false with both bounds, so limiting alone would let it through. It needs its
    // own case, which gives 1.
    EXPECT_EQ(zoom::ValidZoom(std::nan("")), 1.0);
}

TEST(ZoomedPlaces, MeetWhereTheLayoutsPlacesMeetAndStayAtOne)
{
    for (double z : {0.8, 0.84, 1.25, 1.75, 2.0}) {
        const QRect left = Zoomed(QRect(0, 36, 193, 612), z);
        const QRect area = Zoomed(QRect(193, 36, 791, 612), z);
        // Zoomed has to round edges and not widths. At 0.84 the widths 193 and 791 give 162 and
        // 664, together 826, while the right edge at 984 lies at 826.56, nearest to 827, which
        // would leave a gap of one pixel.
        EXPECT_EQ(left.right() + 1, area.left()) << z;
        EXPECT_EQ(area.right() + 1, Zoomed(984, z)) << z;
        EXPECT_EQ(Zoomed(QRect(0, 0, 984, 36), z).bottom() + 1, area.top()) << z;
    }
    const QRect odd(17, 3, 81, 22);
    EXPECT_EQ(Zoomed(odd, 1.0), odd);
    EXPECT_EQ(Zoomed(QSize(984, 684), 1.0), QSize(984, 684));
}

TEST(FitZoom, TheLargestHundredthThatFitsTheRoom)
{
    const QSize client(984, 684);
    const QMargins frame(5, 29, 5, 5);  // xfwm4's default frame
    struct Case {
        QSize room;
        double zoom;
    };
    // The frame takes 10 from the width and 34 from the height, and the tighter side decides. For
    // 1366 by 768 the height gives 734 / 684 = 1.073, cut to 1.07, though the width would allow
    // 1.37.
    const Case cases[] = {
        {{984 + 10, 684 + 34}, 1.0},    // fits exactly
        {{1366, 768}, 1.07},            // a laptop at 100 %: a little larger would fit
        {{3840, 2160}, zoom::kLargestStep},
        {{1093, 614}, 0.84},            // 1366 x 768 at 125 %
        {{960, 540}, 0.74},             // 1920 x 1080 at 200 %: 506 + 34 high
        {{984 + 9, 684 + 34}, 0.99},    // one pixel short
        {{200, 150}, zoom::kSmallestFit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.room.width() << "x" << c.room.height());
        const double z = zoom::FitZoom(client, frame, c.room);
        EXPECT_DOUBLE_EQ(z, c.zoom);
        // At the two limits the result is held by the bound and not by the room, so there may be
        // space left or the frame may not fit at all.
        if (z < zoom::kLargestStep && z > zoom::kSmallestFit) {
            // It fits, and a hundredth more would not.
            const QSize outer = Zoomed(client, z).grownBy(frame);
            EXPECT_LE(outer.width(), c.room.width());
            EXPECT_LE(outer.height(), c.room.height());
            // A single side that no longer fits is enough to prove that z was the largest
            // hundredth.
            const QSize more = Zoomed(client, z + 0.01).grownBy(frame);
            EXPECT_TRUE(more.width() > c.room.width() || more.height() > c.room.height());
        }
    }
}

TEST(CornerAround, TheFramesCornerAroundItsCentreComesBack)
{
    const QPoint corner(148, -7);
    for (const QSize size : {QSize(984, 684), QSize(1083, 753), QSize(787, 547)}) {
        const QPoint twice = 2 * corner + QPoint(size.width(), size.height());
        EXPECT_EQ(zoom::CornerAround(twice, size), corner);
        // Grown by an odd number of pixels: half a pixel left and up.
        EXPECT_EQ(zoom::CornerAround(twice, size + QSize(99, 1)), corner - QPoint(50, 1));
    }
}

TEST(FrameRoom, ACentredFrameStaysOffThePanels)
{
    // The frame is centred on the whole desktop and not on the free area, so a panel on one side
    // costs its size twice: 768 - 2 * 30 = 708, and 1366 - 2 * 40 = 1286.
    const QRect desktop(0, 0, 1366, 768);
    // No panels: the whole screen.
    EXPECT_EQ(zoom::FrameRoom(desktop, desktop), QSize(1366, 768));
    // A panel of 30 at the bottom: a centred frame may reach 30 from the
    // top and the bottom.
    EXPECT_EQ(zoom::FrameRoom(QRect(0, 0, 1366, 738), desktop), QSize(1366, 708));
    // A panel of 40 at the left.
    EXPECT_EQ(zoom::FrameRoom(QRect(40, 0, 1326, 768), desktop), QSize(1286, 768));
    // A screen beside the one the desktop is centred on: its own area.
    EXPECT_EQ(zoom::FrameRoom(QRect(1366, 0, 1024, 768), desktop), QSize(1024, 768));
    // An odd width: the centred frame's integer division leaves one pixel.
    const QRect odd(0, 0, 1093, 614);
    // Either 1092 or 1093 is accepted, so the test does not fix on which side the pixel lost by
    // halving is counted.
    EXPECT_LE(zoom::FrameRoom(odd, odd).width(), 1093);
    EXPECT_GE(zoom::FrameRoom(odd, odd).width(), 1092);
}

} // namespace
} // namespace rz::test
