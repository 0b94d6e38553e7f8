// SPDX-License-Identifier: GPL-3.0-or-later
// The pace of the animation: the real window, shown on the display Qt is
// given, with its timer ticking as in the program. The animation is started
// as a click on its button starts it; the driver writes one line per tick
// and stops after the given number of ticks (three swings by default):
//   start <ns>                 the moment of the click
//   tick <ns> <ns in the tick> <field after the tick>
// Times are of the steady clock, in nanoseconds. The driver only wraps the
// timer's bound handler to take the times; the program itself has no such
// hook. tools/measure-pace/measure-pace runs it and computes the figures.
//   pace_driver [TICKS [bare]]
// With "bare", the same timer (interval 25 ms) ticks with an empty handler and
// no window: the pace the machine itself allows, to tell its wake-up delays
// from the time the window's ticks take.
#include "platform/controls/application.h"
#include "app/form_layout.h"
#include "platform/controls/ttimer.h"
#include "desktop/startup.h"
#include "app/tform1.h"
#include "errors/charconv.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::int64_t Now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string Number(std::int64_t value)
{
    char buf[24];
    return std::string(rz::ToChars(buf, value));
}

struct Tick {
    std::int64_t start;
    std::int64_t duration;
    std::string field;
};

} // namespace

int main(int argc, char* argv[])
{
    long ticks = 3 * 224;
    if (argc > 1 && (!rz::FromChars(argv[1], ticks) || ticks <= 0)) {
        rz::WriteErrorLine(std::string("not a number of ticks: ") + argv[1]);
        return 2;
    }
    const bool bare = argc > 2 && std::string(argv[2]) == "bare";
    int qtArgc = 1;
    QApplication qt(qtArgc, argv);
    rz::TApplication application;
    application.SetTitle(QString::fromUtf8(rz::layout::kCaption));
    application.SetDialogPlacement(rz::CentreDialogOverItsWindow);
    int errors = 0;
    application.SetErrorReport([&](const QString&, const QString& text) {
        ++errors;
        std::fputs(("error report: " + text.toStdString() + "\n").c_str(), stderr);
    });

    std::vector<Tick> log;
    log.reserve(static_cast<std::size_t>(ticks));
    const auto print = [&](std::int64_t clicked) {
        std::string out = "start " + Number(clicked) + "\n";
        for (const Tick& t : log)
            out += "tick " + Number(t.start) + " " + Number(t.duration) + " " + t.field + "\n";
        std::fputs(out.c_str(), stdout);
    };

    if (bare) {
        rz::TTimer timer;
        timer.SetInterval(25);
        timer.OnTimer = [&] {
            log.push_back({Now(), 0, ""});
            if (static_cast<long>(log.size()) == ticks) {
                timer.SetEnabled(false);
                QCoreApplication::quit();
            }
        };
        const std::int64_t started = Now();
        timer.SetEnabled(true);
        const int status = QApplication::exec();
        print(started);
        return status;
    }

    rz::TForm1 form;
    rz::ShowMainWindow(form);
    for (int i = 0; i < 500 && !form.FirstFigureShown(); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!form.FirstFigureShown()) {
        std::fputs("pace_driver: the window showed no figure\n", stderr);
        return 1;
    }

    const std::function<void()> tick = form.Timer1->OnTimer;
    form.Timer1->OnTimer = [&] {
        const std::int64_t start = Now();
        tick();
        log.push_back({start, Now() - start, form.Edit1->Text().toStdString()});
        if (static_cast<long>(log.size()) == ticks) {
            form.Timer1->SetEnabled(false);
            QCoreApplication::quit();
        }
    };
    const std::int64_t clicked = Now();
    form.Button2->OnClick();
    const int status = QApplication::exec();
    print(clicked);
    return status != 0 || errors != 0 ? 1 : 0;
}
