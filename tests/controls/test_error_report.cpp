// SPDX-License-Identifier: GPL-3.0-or-later
// The application's error report: its text, the guard around every handler,
// reports that never stack, and the standard message box.
#include "platform/controls/application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <stdexcept>
#include <vector>

namespace rz {
namespace {

// Follows an error from the handler that throws it to the report shown to the user. Guard catches
// what a handler throws and passes it on as a text, ErrorReportText completes that text with a
// full stop where needed, and the installed report function receives it with the application's
// title. The fixture installs a function that records instead of opening a box, so the order and
// number of reports can be compared. The last test opens the real message box and examines it from
// a timer inside the box's own event loop.
TEST(ErrorReportText, AppendsAFullStopAfterCodesAboveTheFullStop)
{
    struct Row {
        QString message;
        QString shown;
    };
    const std::vector<Row> rows = {
        {"'x' ist kein gültiger Gleitkommawert", "'x' ist kein gültiger Gleitkommawert."},
        {"Gleitkommaüberlauf", "Gleitkommaüberlauf."},
        {"Wert 42", "Wert 42."},                 // digit
        {"Ende.", "Ende."},                      // 0x2E itself
        {"nicht!", "nicht!"},                    // 0x21
        {"(so)", "(so)"},                        // 0x29
        {"'abc'", "'abc'"},                      // 0x27: a quoted text
        {"eins,", "eins,"},                      // 0x2C
        {"Leer ", "Leer "},                      // 0x20
        {"Strich-", "Strich-"},                  // 0x2D, just below
        {"Pfad/", "Pfad/."},                     // 0x2F, just above
        {"Winkel 45°", "Winkel 45°."},           // U+00B0
        {QString::fromUtf8("Note \xF0\x9D\x84\x9E"), QString::fromUtf8("Note \xF0\x9D\x84\x9E.")},
        {"", ""},
    };
    // The last character decides: "Pfad/" ends in 0x2F, above the full stop at 0x2E, and gains
    // one, while "Strich-" ends in 0x2D and stays as it is. An empty text has no last character
    // and stays empty.
    for (const Row& row : rows)
        EXPECT_EQ(ErrorReportText(row.message), row.shown) << row.message.toStdString();
}

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app_.SetTitle("Rechtwinkliges Zuvazaz");
        app_.SetErrorReport([this](const QString& caption, const QString& text) {
            captions_.push_back(caption);
            texts_.push_back(text);
            // Read while the report function runs, the only time at which the flag is expected to
            // be set; the tests read it again afterwards.
            openDuringReport_ = app_.ErrorReportOpen();
            // A hook for tests that raise further errors while a report is open; it is empty
            // unless a test sets it.
            if (onReport_)
                onReport_();
        });
    }

    TApplication app_;
    std::vector<QString> captions_;
    std::vector<QString> texts_;
    bool openDuringReport_ = false;
    std::function<void()> onReport_;
};

TEST_F(ReportTest, GuardHandsEachKindOfErrorToTheReport)
{
    app_.Guard([] { throw EConvertError::NotAFloat("x"); });
    app_.Guard([] { throw EOverflow(); });
    app_.Guard([] { throw std::bad_alloc(); });
    app_.Guard([] { throw std::runtime_error("kaputt"); });
    // An int has no common base with the exception classes, so it can give no message and ends in
    // the text for an unknown error.
    app_.Guard([] { throw 42; });
    bool ran = false;
    app_.Guard([&] { ran = true; });

    EXPECT_TRUE(ran);
    const std::vector<QString> expected = {
        "'x' ist kein gültiger Gleitkommawert.", "Gleitkommaüberlauf.",
        "Zu wenig Arbeitsspeicher.", "kaputt.", "Unbekannter Fehler.",
    };
    EXPECT_EQ(texts_, expected);
    for (const QString& caption : captions_)
        EXPECT_EQ(caption, "Rechtwinkliges Zuvazaz");
    EXPECT_TRUE(openDuringReport_);
    EXPECT_FALSE(app_.ErrorReportOpen());
}

TEST_F(ReportTest, GuardStopsTheHandlerAtTheError)
{
    int steps = 0;
    app_.Guard([&] {
        ++steps;
        throw EInvalidOp();
        ++steps;
    });
    EXPECT_EQ(steps, 1);
    ASSERT_EQ(texts_.size(), 1u);
    EXPECT_EQ(texts_[0], "Ungültige Gleitkommaoperation.");
}

TEST_F(ReportTest, AReportWhileOneIsOpenWaitsForItToClose)
{
    int closed = 0;
    QObject::connect(&app_, &TApplication::ErrorReportClosed, [&] { ++closed; });
    // While the first report is open, a tick fails twice with one text and
    // once with another.
    onReport_ = [&] {
        // Only the first report raises further errors. Without this check the waiting reports
        // would run the same block again when their turn comes.
        if (texts_.size() != 1)
            return;
        app_.ShowException("Zweiter");
        app_.ShowException("Zweiter");
        app_.ShowException("Dritter");
        EXPECT_EQ(texts_.size(), 1u) << "a report opened inside another";
    };
    app_.ShowException("Erster");
    const std::vector<QString> expected = {"Erster.", "Zweiter.", "Dritter."};
    // Four calls give three reports: the second "Zweiter" repeats a text that is already waiting
    // and is dropped, and the other two follow in the order they came.
    EXPECT_EQ(texts_, expected);
    EXPECT_EQ(closed, 3);
}

TEST_F(ReportTest, SettingAReportReturnsThePreviousOne)
{
    // The empty function takes the place of the fixture's recorder, which comes back as the return
    // value; calling it still fills texts_.
    TApplication::ErrorReport previous = app_.SetErrorReport({});
    ASSERT_TRUE(previous);
    previous("c", "t");
    EXPECT_EQ(texts_.back(), "t");
}

// The standard report, closed by a timer from inside its own loop once that
// loop has shown that it still delivers timer ticks and paints.
TEST(StandardReport, IsAnApplicationModalCriticalBoxWhoseLoopKeepsRunning)
{
    QWidget window;
    window.resize(200, 100);
    int paints = 0;
    struct Painted : QObject {
        int& count;
        explicit Painted(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++count;
            // False lets the event travel on to the window, so counting does not suppress the
            // painting.
            return false;
        }
    } filter(paints);
    window.installEventFilter(&filter);
    window.show();

    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++ticks;
        // Asks for a repaint at every tick, so that paints keep arriving for as long as the event
        // loop runs.
        window.update();
    });
    ticker.start(5);

    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality = Qt::NonModal;
    // This value and the defaults above differ from what is expected at the end, so the test fails
    // if the box was never examined.
    int ticksWhileOpen = -1, paintsWhileOpen = -1;
    QElapsedTimer clock;
    clock.start();
    QTimer closer;
    int ticksAtOpen = -1, paintsAtOpen = -1;
    // ShowErrorMessageBox blocks until the box closes, so the examination has to happen in this
    // timer, which fires inside the box's loop.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            // Never wait on a box that is not where it should be.
            if (clock.elapsed() > 3000) {
                // After three seconds any message box is closed even if it is not the active modal
                // one. The blocking call then returns and the test fails on its expectations
                // instead of hanging.
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (auto* other = qobject_cast<QMessageBox*>(w))
                        other->done(QMessageBox::Ok);
                }
            }
            return;
        }
        // The first tick that finds the box takes the counts as a baseline, so that ticks and
        // paints from before it opened do not count.
        if (ticksAtOpen < 0) {
            ticksAtOpen = ticks;
            paintsAtOpen = paints;
        }
        // Wait (at most two seconds) for ticks and paints inside the box's loop.
        if ((ticks < ticksAtOpen + 3 || paints <= paintsAtOpen) && clock.elapsed() < 2000)
            return;
        // Everything is read before done(), which ends the box's loop; afterwards the box may no
        // longer exist.
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        modality = box->windowModality();
        ticksWhileOpen = ticks - ticksAtOpen;
        paintsWhileOpen = paints - paintsAtOpen;
        box->done(QMessageBox::Ok);
    });
    // Has to be started before the blocking call below, or nothing would close the box.
    closer.start(10);

    ShowErrorMessageBox("Rechtwinkliges Zuvazaz", "'x' ist kein gültiger Gleitkommawert.");

    EXPECT_EQ(title, "Rechtwinkliges Zuvazaz");
    EXPECT_EQ(text, "'x' ist kein gültiger Gleitkommawert.");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(modality, Qt::ApplicationModal);
    // With a baseline of 4 ticks the timer holds the box open until tick 7 and at least one new
    // paint. If the two-second limit ends the wait first, too small a count fails here.
    EXPECT_GE(ticksWhileOpen, 3);
    EXPECT_GE(paintsWhileOpen, 1);
}

} // namespace
} // namespace rz
