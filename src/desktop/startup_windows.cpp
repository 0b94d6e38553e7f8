// SPDX-License-Identifier: GPL-3.0-or-later
// The start on Windows: the desktop is always there, the frame is the
// window's style (a fixed border that still lets the window be maximized),
// and the system knows a window's frame before the window is shown and keeps
// the place asked for.
#include "desktop/startup.h"

#include "desktop/desktop_platform.h"

#include <QWidget>
#include <QWindow>

#include <windows.h>

#include <algorithm>

namespace rz {

namespace {

HWND HandleOf(const QWidget& window)
{
    return reinterpret_cast<HWND>(window.winId());
}

// The frame the system gives the window with its present style.
QMargins FrameOf(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

} // namespace

std::vector<std::string> QtPlatformCandidates()
{
    return {"windows"};
}

bool DisplayAvailable(std::string&)
{
    return true;
}

DisplayFailureGuard::DisplayFailureGuard() = default;
DisplayFailureGuard::~DisplayFailureGuard() = default;

bool SystemPrintDialog()
{
    return true;
}

namespace desktop {

bool ManagerTiesMaximizeToResizing()
{
    return false;
}

void ForbidFrameResizing(QWidget& window, bool keepResizing)
{
    const HWND hwnd = HandleOf(window);
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    LONG_PTR wanted = style | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CAPTION;
    wanted = keepResizing ? (wanted | WS_THICKFRAME) : (wanted & ~static_cast<LONG_PTR>(WS_THICKFRAME));
    if (wanted == style)
        return;
    SetWindowLongPtrW(hwnd, GWL_STYLE, wanted);
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

QMargins FrameBeforeMapping(const QWidget& window)
{
    return FrameOf(window);
}

QRect OuterFrame(const QWidget& window)
{
    return window.frameGeometry();
}

// The system keeps the place asked for.
void FollowFirstShowing(QWidget&, QPoint, bool) {}

} // namespace desktop

} // namespace rz
