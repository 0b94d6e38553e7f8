// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the window while the animation runs ends the program's message
// loop at once: no tick runs after the close. The end belongs to the
// application object, so the fixture's next one (a repeated run in the same
// process) starts unended and its ticks are delivered again.
#include "window_fixture.h"

#include <QTimer>

namespace rz::test {
namespace {

TEST_F(WindowTest, ClosingWhileTheAnimationRunsEndsTheLoopAtOnce)
{
    int ticks = 0;
    const std::function<void()> tick = form_->Timer1->OnTimer;
    form_->Timer1->OnTimer = [&] {
        ++ticks;
        tick();
    };
    QTest::mouseClick(form_->Button2, Qt::LeftButton);
    ASSERT_TRUE(form_->Timer1->Running());

    int ticksAtClose = -1;
    QTimer close;
    close.setSingleShot(true);
    QObject::connect(&close, &QTimer::timeout, [&] {
        ticksAtClose = ticks;
        form_->close();
    });
    // Fails the test instead of hanging it when the loop does not end.
    bool hung = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        hung = true;
        QCoreApplication::exit(1);
    });
    close.start(150);
    watchdog.start(5000);
    const int status = QApplication::exec();

    ASSERT_FALSE(hung) << "closing the window did not end the loop";
    EXPECT_EQ(status, 0);
    // Ticks that fall due in the same round of events as the close, or are
    // still queued when the loop ends, are not delivered: let several timer
    // intervals pass with the events still being processed.
    QTest::qWait(4 * form_->Timer1->Interval());
    EXPECT_GT(ticksAtClose, 0) << "the animation was running";
    EXPECT_EQ(ticks, ticksAtClose) << "a tick ran after the close";
    EXPECT_FALSE(form_->isVisible());
    EXPECT_TRUE(reports_.empty());
}

} // namespace
} // namespace rz::test
