// SPDX-License-Identifier: GPL-3.0-or-later
// The one start-up flow of every platform: the centring rule, the virtual
// desktop, the main window's first showing, the centring of a dialog over its
// window and the start-up time. What differs by platform (the display checks,
// how the frame is learned, the frame rules) is desktop_platform.h, which
// startup_linux.cpp (X11, Wayland) and startup_windows.cpp implement.
#include "desktop/startup.h"

#include "desktop/desktop_platform.h"
#include "platform/controls/application.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <chrono>

namespace rz {

namespace {

Q_LOGGING_CATEGORY(lcStartup, "rz.startup", QtWarningMsg)

} // namespace

QPoint CentredPosition(const QRect& desktop, const QSize& frame)
{
    const int left = std::max(0, (desktop.width() - frame.width()) / 2);
    const int top = std::max(0, (desktop.height() - frame.height()) / 2);
    return desktop.topLeft() + QPoint(left, top);
}

QPoint CentredOver(const QRect& over, const QSize& size, const QRect& desktop)
{
    QPoint corner = over.topLeft() +
                    QPoint((over.width() - size.width()) / 2, (over.height() - size.height()) / 2);
    if (!desktop.isEmpty()) {
        corner.setX(std::max(desktop.left(), std::min(corner.x(), desktop.right() + 1 - size.width())));
        corner.setY(std::max(desktop.top(), std::min(corner.y(), desktop.bottom() + 1 - size.height())));
    }
    return corner;
}

QRect VirtualDesktop(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->virtualGeometry() : QRect();
}

void CentreDialogOverItsWindow(QWidget& dialog)
{
    const QWidget* parent = dialog.parentWidget();
    if (parent == nullptr)
        return;
    const QWidget& over = *parent->window();
    dialog.winId();
    const QMargins frame = desktop::FrameBeforeMapping(dialog);
    const QRect outer = desktop::OuterFrame(over);
    const QSize size = dialog.size().grownBy(frame);
    const QPoint corner = CentredOver(outer, size, VirtualDesktop(over));
    dialog.setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), dialog.size()));
}

void ShowMainWindow(QWidget& window, const std::function<void(const QMargins& frame)>& framed)
{
    // The native window, so the frame rules are set before it is mapped and
    // the window system can say which frame it will give.
    window.winId();
    const bool keepResizing = desktop::ManagerTiesMaximizeToResizing();
    desktop::ForbidFrameResizing(window, keepResizing);
    const QMargins frame = desktop::FrameBeforeMapping(window);
    if (framed)
        framed(frame);
    const QPoint framePlace = CentredPosition(VirtualDesktop(window), window.size().grownBy(frame));
    // The client's place: the frame's corner plus the frame's left and top.
    window.setGeometry(QRect(framePlace + QPoint(frame.left(), frame.top()), window.size()));
    desktop::FollowFirstShowing(window, framePlace, keepResizing);
    window.show();
    // Showing may set the platform's own frame rules again (Qt's Motif hints,
    // Qt's window style); ours win.
    desktop::ForbidFrameResizing(window, keepResizing);
    window.activateWindow();
}

bool StartupTimeLogged()
{
    return lcStartup().isInfoEnabled();
}

void LogFirstFigureOnScreen()
{
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    qCInfo(lcStartup).noquote() << "first figure on screen at"
                                << QString::number(static_cast<qint64>(now.count()));
}

} // namespace rz
