// SPDX-License-Identifier: GPL-3.0-or-later
// The part of the start that differs by platform, inside the desktop room:
// startup.cpp runs the one start-up flow (the main window's first showing,
// the centring of a dialog over its window) over these functions. Each
// platform is one file that implements them together with the platform
// functions of startup.h (QtPlatformCandidates, DisplayAvailable,
// DisplayFailureGuard, SystemPrintDialog), and one branch in CMakeLists.txt:
//   startup_linux.cpp     Linux and other Unix systems: X11 (through
//                         x11_frame.*, the only user of xcb) and Wayland
//   startup_windows.cpp   Windows
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

namespace rz::desktop {

// Whether the window system gives maximize only to windows whose frame it
// may resize (Openbox drops maximize, button, menu entry and request, for a
// window whose Motif hints leave out resizing): the window then keeps
// resizing, since maximizing matters more than a fixed frame.
bool ManagerTiesMaximizeToResizing();

// The window's frame rules: move, minimize, maximize and close; border,
// title bar, window menu, minimize and maximize buttons; and, unless
// `keepResizing`, no way to drag the frame to another size (X11: the Motif
// hints without the resize function and handles, where the manager honours
// them; Windows: the style without the sizing border). Called after the
// native window exists and again after showing.
void ForbidFrameResizing(QWidget& window, bool keepResizing);

// The frame the window system will put round `window`, which exists
// natively and is not mapped yet; none (zero margins) when it does not say
// in time. X11 asks the manager and waits at most 300 ms for its answer.
QMargins FrameBeforeMapping(const QWidget& window);

// The outer frame (frame included) of a window that is shown, as the window
// system reports it now.
QRect OuterFrame(const QWidget& window);

// Called once the main window has been placed with its frame's corner at
// `framePlace`, just before it is shown: what the platform does to keep it
// centred when the window system placed it elsewhere or gave it another
// frame than announced (X11: at the first activation). Nothing where the
// system keeps the place asked for.
void FollowFirstShowing(QWidget& window, QPoint framePlace, bool keepResizing);

} // namespace rz::desktop
