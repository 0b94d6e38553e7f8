// SPDX-License-Identifier: GPL-3.0-or-later
// The start on Windows: the desktop is always there, the frame is the
// window's style (a fixed border that still lets the window be maximized),
// and the system knows a window's frame before the window is shown.
#include "desktop/startup.h"

#include "platform/controls/application.h"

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

void CentreDialogOverItsWindow(QWidget& dialog)
{
    const QWidget* parent = dialog.parentWidget();
    if (parent == nullptr)
        return;
    const QWidget& over = *parent->window();
    dialog.winId();
    const QMargins frame = FrameOf(dialog);
    const QRect outer = over.frameGeometry();
    const QSize size = dialog.size().grownBy(frame);
    const QPoint corner = CentredOver(outer, size, VirtualDesktop(over));
    dialog.setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), dialog.size()));
}

void ShowMainWindow(QWidget& window, const std::function<void(const QMargins& frame)>& framed)
{
    SetDialogPlacement(CentreDialogOverItsWindow);
    window.winId();
    ForbidFrameResizing(window, false);
    const QMargins frame = FrameOf(window);
    if (framed)
        framed(frame);
    const QPoint framePlace = CentredPosition(VirtualDesktop(window), window.size().grownBy(frame));
    window.setGeometry(QRect(framePlace + QPoint(frame.left(), frame.top()), window.size()));
    window.show();
    // Showing may give the window Qt's own style again.
    ForbidFrameResizing(window, false);
    window.activateWindow();
}

} // namespace rz
