// SPDX-License-Identifier: GPL-3.0-or-later
// What the start is alike on every platform: the centring rule, the virtual
// desktop and the start-up time. The display checks and the frame rules are
// in startup_linux.cpp (X11, Wayland) and startup_windows.cpp.
#include "desktop/startup.h"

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

void CentreOnDesktop(QWidget& window)
{
    const QRect desktop = VirtualDesktop(window);
    if (desktop.isEmpty())
        return;
    // For a window, move() places the frame's top-left corner.
    window.move(CentredPosition(desktop, window.frameGeometry().size()));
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
