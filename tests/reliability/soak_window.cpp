// SPDX-License-Identifier: GPL-3.0-or-later
// The soak: the main window on the offscreen platform runs its animation for
// many ticks, one right after the other, with a language switch every 500
// ticks and a click on the leg-theorem box every 300, and reports its
// resident memory.
//   soak_window [TICKS [--no-rss-limit]]     default 20000 ticks
// (--no-rss-limit for sanitizer builds, whose quarantine holds freed memory.)
// Prints "rss_after_1000_ticks_kb N", "rss_at_end_kb N", "rss_growth_kb N",
// "ticks N", "errors N", "legs_outside_the_swing N" and "distinct_leg_values N";
// exits 1 when an error report was raised, a tick left leg a outside
// 0.45 .. 6.05, leg a took fewer than 100 values (no real swing), or resident
// memory grew by more than 2 MB after the first 1000 ticks (the check needs
// at least 2000 ticks).
//
// The ticks go through the timer's bound handler, exactly as the timer
// delivers them, and the event loop runs between two ticks so that every
// paint request of the drawing area is served; the timer itself keeps its
// 25 ms interval, so a few of its own ticks come in between as well.
#include "platform/controls/application.h"
#include "app/form_layout.h"
#include "desktop/startup.h"
#include "app/tform1.h"
#include "errors/charconv.h"
#include "triangle/numtext.h"

#include <QApplication>
#include <QRadioButton>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

namespace {

long ResidentKb()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void Print(const char* what, long value)
{
    char buf[24];
    std::fputs((std::string(what) + " " + std::string(rz::ToChars(buf, value)) + "\n").c_str(), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    long ticks = 20000;
    if (argc > 1 && (!rz::FromChars(argv[1], ticks) || ticks <= 0)) {
        rz::WriteErrorLine(std::string("not a number of ticks: ") + argv[1]);
        return 2;
    }
    const bool rssLimit = !(argc > 2 && std::string(argv[2]) == "--no-rss-limit");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication qt(qtArgc, argv);
    rz::TApplication application;
    application.SetTitle(QString::fromUtf8(rz::layout::kCaption));
    application.SetDialogPlacement(rz::CentreDialogOverItsWindow);
    long errors = 0;
    application.SetErrorReport([&](const QString&, const QString& text) {
        ++errors;
        std::fputs(("error report: " + text.toStdString() + "\n").c_str(), stderr);
    });

    int status = 0;
    long done = 0, badLeg = 0, rssAfter1000 = 0, rssEnd = 0;
    std::set<std::string> legValues;  // the texts leg a took: a swing has 113
    {
        rz::TForm1 form;
        rz::ShowMainWindow(form);
        for (int i = 0; i < 200 && !form.FirstFigureShown(); ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);

        // Count every tick, the driven ones and the timer's own.
        const std::function<void()> tick = form.Timer1->OnTimer;
        form.Timer1->OnTimer = [&] {
            tick();
            ++done;
            const std::string leg = form.Edit1->Text().toStdString();
            legValues.insert(leg);
            try {
                const rz::Extended a = rz::StrToFloat(leg, form.Engine().Format());
                if (!(a >= 0.45L - 1e-9L && a <= 6.05L + 1e-9L))
                    ++badLeg;
            } catch (const std::exception&) {
                ++badLeg;
            }
        };
        form.Button2->click();  // start, as the user does
        int language = 0;
        for (long driven = 1; done < ticks; ++driven) {
            form.Timer1->OnTimer();
            QApplication::processEvents();
            if (driven % 500 == 0) {
                language = (language + 1) % form.RadioGroup1->ItemCount();
                form.RadioGroup1->ItemButton(language)->click();
                QApplication::processEvents();
            }
            if (driven % 300 == 0) {
                form.CheckBox1->click();
                QApplication::processEvents();
            }
            if (rssAfter1000 == 0 && done >= 1000)
                rssAfter1000 = ResidentKb();
        }
        rssEnd = ResidentKb();
        form.Button2->click();  // stop
        QApplication::processEvents();
        form.close();
        QApplication::processEvents();
    }
    Print("rss_after_1000_ticks_kb", rssAfter1000);
    Print("rss_at_end_kb", rssEnd);
    Print("rss_growth_kb", rssEnd - rssAfter1000);
    Print("ticks", done);
    Print("errors", errors);
    Print("legs_outside_the_swing", badLeg);
    Print("distinct_leg_values", static_cast<long>(legValues.size()));
    if (errors != 0 || badLeg != 0 || (ticks >= 500 && legValues.size() < 100))
        status = 1;
    if (rssLimit && ticks >= 2000 && rssEnd - rssAfter1000 > 2048)
        status = 1;
    return status;
}
