// SPDX-License-Identifier: GPL-3.0-or-later
// The animation of leg a in the real window: the button's captions, the swing
// through the window's own timer handler for hundreds of ticks with the figure
// drawn at every tick, a field that holds no number while the animation runs,
// error reports while it runs, a timer the system refuses, and ticks that
// fall due while a tick still runs.
//
// Ticks are driven by calling the timer's bound handler, exactly as the timer
// delivers them; only the few tests about the timer itself wait for its real
// ticks, never longer than a fraction of a second.
#include "animation/animation_step.h"
#include "language/language.h"
#include "window_fixture.h"

#include <QHashFunctions>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <iterator>
#include <latch>
#include <map>
#include <set>
#include <thread>

// Texts in failure messages as text.
static void PrintTo(const QString& s, std::ostream* out) { *out << '"' << s.toStdString() << '"'; }

namespace rz::test {
namespace {

// The swing in hundredths, independent of the step's floating-point rules:
// the field's values are exact decimals with at most two places, so integer
// arithmetic gives what the field must show. The texts of ticks 1..count.
std::vector<QString> ExpectedSwing(int hundredths, bool growing, int count)
{
    std::vector<QString> texts;
    for (int i = 0; i < count; ++i) {
        hundredths += growing ? 5 : -5;
        if (hundredths < 50)
            growing = true;
        if (hundredths > 600)
            growing = false;
        QString text = QString::number(hundredths / 100);
        if (const int frac = hundredths % 100; frac != 0) {
            text += u'.' + QString::number(frac / 10);
            if (frac % 10 != 0)
                text += QString::number(frac % 10);
        }
        texts.push_back(text);
    }
    return texts;
}

class AnimationWindowTest : public WindowTest {
protected:
    void TearDown() override
    {
        if (form_)
            form_->Timer1->SetEnabled(false);
        WindowTest::TearDown();
    }

    // One tick as the timer delivers it (through the window's binding).
    void Tick() { form_->Timer1->OnTimer(); }
    void ClickButton2() { QTest::mouseClick(form_->Button2, Qt::LeftButton); }

    // A fingerprint of what the drawing area shows.
    std::size_t Figure() const
    {
        const QImage& s = form_->PaintBox1->Surface();
        return qHashBits(s.constBits(), static_cast<std::size_t>(s.sizeInBytes()));
    }

    // Line `line` of the text table (line 0 is the header of section 0).
    QString TableLine(int line) const { return QString::fromLatin1(form_->ListBox1->Item(line)); }
};

// Start shows the stop caption of the language, stop gives back line 23 of
// the selected section, with the whole section applied again.
TEST_F(AnimationWindowTest, CaptionsInEveryLanguage)
{
    for (int language = 0; language < kLanguageCount; ++language) {
        SCOPED_TRACE(language);
        form_->RadioGroup1->SetItemIndex(language);
        ClickButton2();
        ASSERT_TRUE(form_->Timer1->Enabled());
        EXPECT_EQ(form_->Button2->Caption(), language == 4 ? "Ctop" : "Stop");
        ClickButton2();
        ASSERT_FALSE(form_->Timer1->Enabled());
        EXPECT_EQ(form_->Button2->Caption(), TableLine(24 * language + 23));
    }
    EXPECT_TRUE(reports_.empty());
}

TEST_F(AnimationWindowTest, RussianStopCaptionInTheDisplayFont)
{
    form_->RadioGroup1->SetItemIndex(4);
    ClickButton2();
    EXPECT_EQ(form_->Button2->Caption(), "Ctop");
    // "Ctop" is written in the codes of the display font the button has.
    EXPECT_EQ(form_->Button2->font().family(), "Kovrex7t");
    ClickButton2();
    EXPECT_EQ(form_->Button2->Caption(), "Modelirowanie");
    EXPECT_EQ(TableLine(119), "Modelirowanie");
}

TEST_F(AnimationWindowTest, StopWithoutALanguageSwitchAppliesSectionZero)
{
    ASSERT_EQ(form_->Label0->Caption(), "Maßstab 1: ");
    ClickButton2();
    EXPECT_TRUE(form_->Timer1->Enabled());
    EXPECT_TRUE(form_->Timer1->Running());
    EXPECT_EQ(form_->Button2->Caption(), "Stop");
    EXPECT_EQ(form_->Label0->Caption(), "Maßstab 1: ") << "starting switches no language";
    Tick();
    Tick();
    EXPECT_EQ(form_->Label11->Caption(), "5.8") << "each tick recalculates";
    const std::size_t figure = Figure();
    ClickButton2();
    EXPECT_EQ(form_->Button2->Caption(), "Animation");
    EXPECT_EQ(form_->Label0->Caption(), "Maßstab");
    // Stopping keeps the field and the figure as last drawn.
    EXPECT_EQ(form_->Edit1->Text(), "2.9");
    EXPECT_EQ(Figure(), figure);
}

// A language switch while the animation runs gives the button line 23 of the
// new section; the animation goes on, and the next click stops it.
TEST_F(AnimationWindowTest, LanguageSwitchWhileRunning)
{
    ClickButton2();
    form_->RadioGroup1->SetItemIndex(2);
    EXPECT_EQ(form_->Button2->Caption(), TableLine(2 * 24 + 23));
    EXPECT_TRUE(form_->Timer1->Enabled());
    Tick();
    EXPECT_EQ(form_->Edit1->Text(), "2.95");
    ClickButton2();
    EXPECT_FALSE(form_->Timer1->Enabled());
    EXPECT_EQ(form_->Button2->Caption(), TableLine(2 * 24 + 23));
    // Starting again: the ordinary stop caption, in English as well.
    ClickButton2();
    EXPECT_EQ(form_->Button2->Caption(), "Stop");
}

// The real timer: the first tick comes one interval after the start, never
// at once. A late machine only delays the tick, so the lower bound is always
// judged; how late it may come is not.
TEST_F(AnimationWindowTest, FirstTickComesOneIntervalAfterTheStart)
{
    ASSERT_EQ(form_->Timer1->Interval(), 25);
    QElapsedTimer sinceStart;
    qint64 firstTickAt = -1;
    const std::function<void()> tick = form_->Timer1->OnTimer;
    form_->Timer1->OnTimer = [&] {
        if (firstTickAt < 0)
            firstTickAt = sinceStart.elapsed();
        tick();
    };
    sinceStart.start();
    ClickButton2();
    EXPECT_EQ(form_->Edit1->Text(), "3") << "no tick at once";
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstTickAt >= 0; }, 2000));
    EXPECT_GE(firstTickAt, 24);
    EXPECT_EQ(form_->Edit1->Text(), "2.95");
    EXPECT_TRUE(reports_.empty());
}

// 300 ticks through the window, started by the button: every value is the
// swing's, and every tick draws the figure for the leg it wrote (equal legs
// give equal figures, different legs different ones).
TEST_F(AnimationWindowTest, SwingThroughTheWindowRedrawsAtEveryTick)
{
    const std::size_t figure3 = Figure();
    ClickButton2();
    const std::vector<QString> expected = ExpectedSwing(300, false, 300);
    std::map<QString, std::size_t> figures;
    std::set<std::size_t> distinct;
    figures["3"] = figure3;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Tick();
        const QString text = form_->Edit1->Text();
        ASSERT_EQ(text, expected[i]) << "tick " << i + 1;
        const std::size_t figure = Figure();
        const auto [it, added] = figures.emplace(text, figure);
        ASSERT_EQ(it->second, figure) << "tick " << i + 1 << " drew another figure for " << text.toStdString();
        distinct.insert(figure);
        if (text == "3") {
            EXPECT_EQ(ValueCaptions(), kValues34) << "tick " << i + 1;
        } else if (text == "0.45") {
            EXPECT_EQ(form_->Label10->Caption(), "4.025");  // sqrt(0.45^2 + 16)
        } else if (text == "6.05") {
            EXPECT_EQ(form_->Label10->Caption(), "7.253");  // sqrt(6.05^2 + 16)
        }
    }
    // The turns: 0.5 and 6 on both sides of each.
    EXPECT_EQ(expected[49], "0.5");
    EXPECT_EQ(expected[50], "0.45");
    EXPECT_EQ(expected[51], "0.5");
    EXPECT_EQ(expected[161], "6");
    EXPECT_EQ(expected[162], "6.05");
    EXPECT_EQ(expected[163], "6");
    EXPECT_EQ(expected[274], "0.45");
    EXPECT_EQ(figures.size(), 113u) << "0.45 to 6.05 in steps of 0.05";
    EXPECT_EQ(distinct.size(), figures.size()) << "each leg draws its own figure";
    EXPECT_TRUE(form_->Timer1->Enabled());
    EXPECT_TRUE(reports_.empty());
}

// Values typed into the field while the animation runs, through the real
// recalculation: what the field shows after each of the next ticks.
TEST_F(AnimationWindowTest, TypedStartsThroughTheWindow)
{
    struct Row {
        const char* typed;
        bool growing;
        std::vector<QString> shown;
    };
    const Row rows[] = {
        // A tiny positive leg, kept by the recalculation and drawn.
        {"0.05", false, {"2.77487993520509E-18", "0.05", "0.1"}},
        // -0.03 is replaced by the default 3 before the next tick reads it.
        {"0.02", false, {"3", "3.05", "3.1"}},
        {"6.5", true, {"6.55", "6.5", "6.45"}},
        {"10", false, {"9.95", "9.9", "9.85"}},
    };
    ClickButton2();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        form_->Animation().growing = row.growing;
        form_->Edit1->setFocus();
        QTest::keyClick(form_->Edit1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(form_->Edit1, row.typed);
        ASSERT_EQ(form_->Edit1->Text(), row.typed);
        std::vector<QString> shown;
        for (std::size_t i = 0; i < row.shown.size(); ++i) {
            Tick();
            shown.push_back(form_->Edit1->Text());
            if (i == 0 && std::string_view(row.typed) == "0.05") {
                EXPECT_EQ(form_->Label11->Caption(), "5.55E-18");  // the area with that leg
            }
        }
        EXPECT_EQ(shown, row.shown);
    }
    EXPECT_TRUE(reports_.empty());
}

// Cleared by the user while the animation runs: one report, nothing changed,
// and the ticks that fall due while the report is open (here: delivered from
// inside it) do not stack a second one.
TEST_F(AnimationWindowTest, ClearingTheFieldWhileRunning)
{
    ClickButton2();
    for (int i = 0; i < 5; ++i)
        Tick();
    ASSERT_EQ(form_->Edit1->Text(), "2.75");
    const std::size_t figure = Figure();
    const std::vector<QString> values = ValueCaptions();

    app_->SetErrorReport([this](const QString& caption, const QString& text) {
        reports_.push_back({caption, text, false});
        EXPECT_TRUE(app_->ErrorReportOpen());
        Tick();
        Tick();
    });
    form_->Edit1->setFocus();
    QTest::keyClick(form_->Edit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form_->Edit1, Qt::Key_Delete);
    ASSERT_EQ(form_->Edit1->Text(), "");
    for (int i = 0; i < 10; ++i)
        Tick();

    EXPECT_EQ(ReportTexts(), std::vector<QString>{"'' ist kein gültiger Gleitkommawert."});
    EXPECT_EQ(reports_[0].caption, "Rechtwinkliges Zuvazaz");
    EXPECT_EQ(form_->Edit1->Text(), "") << "no default put in by the tick";
    EXPECT_FALSE(form_->Animation().growing);
    EXPECT_EQ(Figure(), figure);
    EXPECT_EQ(ValueCaptions(), values);
    EXPECT_TRUE(form_->Timer1->Enabled());
    EXPECT_FALSE(app_->ErrorReportOpen());

    // The next tick goes on from whatever the user types.
    QTest::keyClicks(form_->Edit1, "4");
    Tick();
    EXPECT_EQ(form_->Edit1->Text(), "3.95");
    EXPECT_EQ(reports_.size(), 1u);
}

// A report of another handler (here the click on "Berechnung") holds the
// ticks back that its loop delivers: the leg stays.
TEST_F(AnimationWindowTest, TicksInsideAnotherHandlersReportAreHeldBack)
{
    app_->SetErrorReport([this](const QString& caption, const QString& text) {
        reports_.push_back({caption, text, false});
        Tick();
        Tick();
    });
    form_->Edit2->SetText("x");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    EXPECT_EQ(reports_.size(), 1u);
    EXPECT_EQ(form_->Edit1->Text(), "3");
}

// Failing ticks, one after the other: which of them are reported. A failure
// is reported when it is the first, when its text differs from the last
// tick's failure, or when a good tick came in between.
struct TickRun {
    const char* name;
    std::vector<const char*> fieldTexts;  // the text of Edit1 before each tick
    std::vector<QString> reports;
};

class TickFailureReports : public AnimationWindowTest, public ::testing::WithParamInterface<TickRun> {};

TEST_P(TickFailureReports, AreReportedOncePerRunOfEqualFailures)
{
    for (const char* text : GetParam().fieldTexts) {
        form_->Edit1->SetText(QString::fromUtf8(text));
        Tick();
        if (*text == '\0' || *text == 'q') {
            EXPECT_EQ(form_->Edit1->Text(), QString::fromUtf8(text)) << "a failed tick changes nothing";
            EXPECT_FALSE(form_->Animation().growing);
        }
    }
    EXPECT_EQ(ReportTexts(), GetParam().reports);
}

const QString kEmptyLeg = "'' ist kein gültiger Gleitkommawert.";
const QString kLegQ = "'q' ist kein gültiger Gleitkommawert.";

INSTANTIATE_TEST_SUITE_P(
    Runs, TickFailureReports,
    ::testing::Values(TickRun{"SameFailureThrice", {"", "", ""}, {kEmptyLeg}},
                      TickRun{"GoodTickInBetween", {"", "", "3", ""}, {kEmptyLeg, kEmptyLeg}},
                      TickRun{"ChangedFailure", {"", "q", "q", ""}, {kEmptyLeg, kLegQ, kEmptyLeg}}),
    [](const auto& param) { return std::string(param.param.name); });

// Ticks held back while another handler's report is open are no good ticks:
// the field that still holds no number afterwards is not reported again.
TEST_F(AnimationWindowTest, TicksHeldBackByAnotherReportDoNotRenewAFailure)
{
    ClickButton2();
    form_->Edit1->SetText("q");
    Tick();
    ASSERT_EQ(ReportTexts(), std::vector<QString>{"'q' ist kein gültiger Gleitkommawert."});

    app_->SetErrorReport([this](const QString& caption, const QString& text) {
        reports_.push_back({caption, text, false});
        Tick();
        Tick();
    });
    // The recalculation of "Berechnung" fails on the same field.
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    ASSERT_EQ(reports_.size(), 2u);
    for (int i = 0; i < 5; ++i)
        Tick();
    EXPECT_EQ(reports_.size(), 2u) << "the failure of the ticks was reported already";
    EXPECT_EQ(form_->Edit1->Text(), "q");
}

// The report's own loop delivers the real timer's ticks: they are held back
// while it is open, and the ticks resume from the field when it closes.
TEST_F(AnimationWindowTest, RealTicksWaitWhileAReportIsOpenAndResume)
{
    ClickButton2();
    bool changedWhileOpen = false;
    app_->SetErrorReport([&](const QString& caption, const QString& text) {
        reports_.push_back({caption, text, false});
        const QString before = form_->Edit1->Text();
        QTest::qWait(120);  // about five intervals
        changedWhileOpen = form_->Edit1->Text() != before;
    });
    form_->Edit2->SetText("x");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_FALSE(changedWhileOpen);

    form_->Edit2->SetText("4");
    form_->Edit1->SetText("5");
    ASSERT_TRUE(QTest::qWaitFor([&] { return form_->Edit1->Text() != "5"; }, 2000));
    EXPECT_EQ(form_->Edit1->Text(), "4.95");
    EXPECT_EQ(reports_.size(), 1u);
}

// A tick that runs longer than the interval: the ticks that fell due in the
// meantime are not made up. One comes when the loop is idle again, the next a
// whole interval after that.
TEST_F(AnimationWindowTest, TicksThatFellDueAreNotMadeUp)
{
    std::vector<qint64> starts;  // ms since the long tick ended
    QElapsedTimer clock;
    bool longTickDone = false;
    const std::function<void()> tick = form_->Timer1->OnTimer;
    form_->Timer1->OnTimer = [&] {
        if (!longTickDone) {
            QElapsedTimer busy;
            busy.start();
            tick();
            while (busy.elapsed() < 130) {
            }
            longTickDone = true;
            clock.start();
            return;
        }
        starts.push_back(clock.elapsed());
        tick();
    };
    ClickButton2();
    ASSERT_TRUE(QTest::qWaitFor([&] { return starts.size() >= 3; }, 3000));
    // Five intervals fell due during the long tick. Made up, they would come
    // one right after the other. Not made up, one comes now and the others
    // keep the interval's schedule: a late machine only delays a tick, so by
    // the time of the last tick seen no more than one tick per whole interval
    // and one more may have come (the one that fell due, and one whose
    // predecessor was late).
    const qint64 last = starts.back();
    EXPECT_LE(static_cast<qint64>(starts.size()), 2 + last / 25) << "the last tick came after " << last << " ms";
    // Every tick that came stepped the leg once: none ran unseen.
    EXPECT_EQ(form_->Edit1->Text(), ExpectedSwing(300, false, 1 + static_cast<int>(starts.size())).back());
}

// The system refuses the timer: a timer that belongs to a thread without an
// event loop cannot be started, so the window's timer is lent to such a
// thread for the first click.
TEST_F(AnimationWindowTest, RefusedTimerStart)
{
    TTimer* timer = form_->Timer1;
    QThread* const guiThread = timer->thread();
    QThread* lentTo = nullptr;
    std::latch lent(1), giveBack(1);
    std::thread borrower([&] {
        lentTo = QThread::currentThread();  // a thread Qt adopts, without an event loop
        lent.count_down();
        giveBack.wait();
        timer->moveToThread(guiThread);
    });
    lent.wait();
    // Gives the timer back to the window however the test ends.
    struct GiveBack {
        std::latch& giveBack;
        std::thread& borrower;
        TTimer* timer;
        QWidget* window;
        void Now()
        {
            if (!borrower.joinable())
                return;
            giveBack.count_down();
            borrower.join();
            timer->setParent(window);
        }
        ~GiveBack() { Now(); }
    } giveBackAtEnd{giveBack, borrower, timer, form_.get()};
    timer->setParent(nullptr);  // an object with a parent stays in its parent's thread
    timer->moveToThread(lentTo);
    ASSERT_EQ(timer->thread(), lentTo);

    ClickButton2();
    EXPECT_EQ(ReportTexts(), std::vector<QString>{"Nicht genügend Timer verfügbar."});
    EXPECT_EQ(form_->Button2->Caption(), "Animation") << "the button keeps its caption";
    EXPECT_TRUE(form_->Timer1->Enabled()) << "Enabled already reads true";
    EXPECT_FALSE(form_->Timer1->Running()) << "no tick comes";
    EXPECT_EQ(form_->Label0->Caption(), "Maßstab 1: ") << "no language applied";
    QTest::qWait(60);
    EXPECT_EQ(form_->Edit1->Text(), "3");

    // The next click takes the stop branch: the captions of section 0.
    ClickButton2();
    EXPECT_FALSE(form_->Timer1->Enabled());
    EXPECT_EQ(form_->Label0->Caption(), "Maßstab");
    EXPECT_EQ(form_->Button2->Caption(), "Animation");
    EXPECT_EQ(reports_.size(), 1u);

    giveBackAtEnd.Now();
    ASSERT_EQ(timer->thread(), guiThread);

    // The click after that starts it again, now that the timer can run.
    ClickButton2();
    EXPECT_TRUE(form_->Timer1->Running());
    EXPECT_EQ(form_->Button2->Caption(), "Stop");
    EXPECT_EQ(reports_.size(), 1u);
    EXPECT_EQ(form_->Edit1->Text(), "3");
}

} // namespace
} // namespace rz::test
