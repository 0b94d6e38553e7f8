// The animation's button and timer as the window binds them.
#include "animation/animation_step.h"
#include "window_fixture.h"

namespace rz::test {
namespace {

// Checks the animation through the window's own controls: clicks on Button2 start and stop the
// timer, while direct calls of the timer's handler step the leg in Edit1 without waiting for real
// time. The swing direction is kept in the global AnimationGrowing, which outlives a single test,
// so the fixture resets it before and after each one.
class AnimationTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        AnimationGrowing = false;
    }
    void TearDown() override
    {
        // Stopped before the base fixture tears down, so that no real tick falls into the
        // teardown.
        form_->Timer1->SetEnabled(false);
        AnimationGrowing = false;
        WindowTest::TearDown();
    }
    void Tick() { form_->Timer1->OnTimer(); }
};

TEST_F(AnimationTest, ButtonStartsAndStopsTheTimer)
{
    QTest::mouseClick(form_->Button2, Qt::LeftButton);
    EXPECT_TRUE(form_->Timer1->Enabled());
    EXPECT_TRUE(form_->Timer1->Running());
    EXPECT_EQ(form_->Button2->Caption(), "Stop");
    EXPECT_EQ(form_->Edit1->Text(), "3") << "no tick at once";

    // The real timer ticks every 25 ms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form_->Edit1->Text() != "3"; }, 2000));
    // Only the start of the text is judged, since several ticks may pass before the wait looks
    // again: 2.95, 2.9 and 2.85 all fit.
    EXPECT_EQ(form_->Edit1->Text().left(2), "2.");

    QTest::mouseClick(form_->Button2, Qt::LeftButton);
    EXPECT_FALSE(form_->Timer1->Enabled());
    // Stopping applies the selected language again: all of section 0.
    EXPECT_EQ(form_->Button2->Caption(), "Animation");
    EXPECT_EQ(form_->Label0->Caption(), "Maßstab");
    EXPECT_TRUE(reports_.empty());
}

TEST_F(AnimationTest, RussianStopCaption)
{
    form_->RadioGroup1->SetItemIndex(4);
    QTest::mouseClick(form_->Button2, Qt::LeftButton);
    EXPECT_EQ(form_->Button2->Caption(), "Ctop");
}

TEST_F(AnimationTest, TickStepsLegAAndRecalculates)
{
    Tick();
    EXPECT_EQ(form_->Edit1->Text(), "2.95");
    // The area with the new leg: 2.95 * 4 / 2 = 5.9.
    EXPECT_EQ(form_->Label11->Caption(), "5.9");
    Tick();
    EXPECT_EQ(form_->Edit1->Text(), "2.9");
    EXPECT_TRUE(reports_.empty());
}

TEST_F(AnimationTest, TicksAreHeldBackWhileAReportIsOpen)
{
    app_->SetErrorReport([this](const QString& caption, const QString& text) {
        reports_.push_back({caption, text, false});
        Tick();
        Tick();
    });
    form_->Edit2->SetText("x");
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    EXPECT_EQ(reports_.size(), 1u);
    // A tick let through from inside the report would have left 2.95 here.
    EXPECT_EQ(form_->Edit1->Text(), "3");
}

TEST_F(AnimationTest, AFieldThatKeepsHoldingNoNumberIsReportedOnce)
{
    form_->Edit1->SetText("");
    Tick();
    Tick();
    Tick();
    EXPECT_EQ(ReportTexts(), std::vector<QString>{"'' ist kein gültiger Gleitkommawert."});
    EXPECT_EQ(form_->Edit1->Text(), "") << "a failed tick changes nothing";
    EXPECT_FALSE(AnimationGrowing);

    // A good tick in between: the failure is new again.
    form_->Edit1->SetText("3");
    // Steps 3 to 2.95, which ends the run of equal failures, so the next empty field gives the
    // second report.
    Tick();
    form_->Edit1->SetText("");
    Tick();
    EXPECT_EQ(reports_.size(), 2u);
    // Another failure is reported at once.
    form_->Edit1->SetText("q");
    Tick();
    EXPECT_EQ(reports_.size(), 3u);
}

} // namespace
} // namespace rz::test
