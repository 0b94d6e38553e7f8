// The program's start: the checks before Qt starts, the window's first
// showing, centred, and the window frame's resize rules.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <string>

class QWidget;

namespace rz {

// Whether Qt can open its display. Qt's default platform on this system
// (xcb) aborts the process when there is no X display; this asks first. When
// it cannot, `why` gets one line for the user. Other platforms chosen with
// QT_QPA_PLATFORM are taken on trust.
bool DisplayAvailable(std::string& why);

// Where a window of outer size `frame` goes on `desktop` (the whole virtual
// desktop): the left edge at (desktop width - frame width) / 2 and the top at
// (desktop height - frame height) / 2, integer division, each raised to 0 if
// negative, relative to the desktop's origin.
QPoint CentredPosition(const QRect& desktop, const QSize& frame);

// Puts `window` centred on the virtual desktop of its screen by its frame's
// size as the window system reports it now.
void CentreOnDesktop(QWidget& window);

// Asks the window manager for a frame without resize handles and without the
// resize function, keeping move, minimize, maximize and close (X11 Motif
// hints). No effect on other platforms. Call after the native window exists
// and again after showing.
void ForbidFrameResizing(QWidget& window);

// Shows the main window centred, asks for its activation and the frame rules.
void ShowMainWindow(QWidget& window);

} // namespace rz
