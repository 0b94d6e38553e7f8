// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start: the checks before Qt starts, the window's first
// showing, centred, with the window frame's rules. One flow in startup.cpp
// over the per-platform functions of desktop_platform.h; the platform's file
// (startup_linux.cpp, startup_windows.cpp) implements those and the display
// checks and SystemPrintDialog below. The build picks one.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace rz {

// The platforms Qt will try, in order, as Qt forms the list: QT_QPA_PLATFORM
// when set (options after ':' dropped), else "wayland" and "xcb" in a
// session whose XDG_SESSION_TYPE is wayland, else "xcb".
std::vector<std::string> QtPlatformCandidates();

// Whether one of the platforms Qt will try has a display to open: xcb an X
// display named by DISPLAY, wayland a compositor (WAYLAND_DISPLAY, or the
// default socket in XDG_RUNTIME_DIR); other platforms are taken on trust.
// When Qt would try X11 alone, without DISPLAY, but a Wayland compositor is
// there, Qt is told to use it (QT_QPA_PLATFORM=wayland). When no platform
// can start, `why` gets one line for the user, for WriteErrorLine. On
// Windows the desktop is always there.
bool DisplayAvailable(std::string& why);

// While it lives (around the making of the QApplication): when Qt cannot open
// the named display and would abort (X11, Wayland), the program writes one line saying so
// and how to run it on a virtual display, and ends with exit code 1. What Qt
// writes meanwhile is held back, and passed on when the guard ends.
class DisplayFailureGuard {
public:
    DisplayFailureGuard();
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
};

// Where a window of outer size `frame` goes on `desktop` (the whole virtual
// desktop): the left edge at (desktop width - frame width) / 2 and the top at
// (desktop height - frame height) / 2, integer division, each raised to 0 if
// negative, relative to the desktop's origin.
QPoint CentredPosition(const QRect& desktop, const QSize& frame);

// Where the outer frame's top-left corner of a dialog of outer size `size`
// goes when it is centred over the outer frame `over`, kept on `desktop`
// even where `over` is partly off it (an empty desktop keeps nothing).
QPoint CentredOver(const QRect& over, const QSize& size, const QRect& desktop);

// The whole virtual desktop of the window's screen (the primary screen's when
// it has none yet); empty without a screen.
QRect VirtualDesktop(const QWidget& window);

// Whether the print dialog is the system's (Windows), which offers the
// installed printers only, rather than Qt's (Linux), which also prints into
// a PDF file.
bool SystemPrintDialog();

// Whether the start-up time is wanted: the log category "rz.startup" is off
// unless Qt's logging rules turn it on (QT_LOGGING_RULES="rz.startup.info=true");
// tools/measure-startup reads it.
bool StartupTimeLogged();

// Writes "first figure on screen at <ns>" (nanoseconds of the system clock
// since 1970) to the log category "rz.startup": called when the window's
// first figure has been painted.
void LogFirstFigureOnScreen();

// Places `dialog`, whose size is final and which is not mapped yet, so that
// its frame is centred over the frame of its parent's window, kept on the
// virtual desktop (on X11 the manager is asked for the dialog's frame). The
// program gives it to its application object as the error report's placement.
void CentreDialogOverItsWindow(QWidget& dialog);

// Shows the main window with its frame rules, its frame centred on the
// virtual desktop (on X11 the manager is asked for the frame's size before
// the window is mapped), and asks for its activation. `framed`, when given, learns the
// frame the manager announced (none when it did not say) before the window
// is placed, and may give the window its final size.
void ShowMainWindow(QWidget& window, const std::function<void(const QMargins& frame)>& framed = {});

} // namespace rz
