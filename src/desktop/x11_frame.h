// SPDX-License-Identifier: GPL-3.0-or-later
// What the X11 window manager says about a window's frame, and what the
// window asks of it. Every function does nothing (or answers "unknown") when
// the program does not run on Qt's xcb platform.
#pragma once

#include <QMargins>

#include <chrono>
#include <cstdint>
#include <optional>

class QWidget;

namespace rz::x11 {

// Whether the program runs on X11 under a window manager that announces
// `_NET_REQUEST_FRAME_EXTENTS` (so a request before mapping gets an answer).
bool ManagerAnswersFrameRequests();

// The frame the window manager has put, or will put, round the window:
// `_NET_FRAME_EXTENTS` (left, top, right, bottom). Unknown while the manager
// has not set it.
std::optional<QMargins> FrameExtents(const QWidget& window);

// Asks the window manager which frame it would give the window, which must
// exist natively and not be mapped yet, and waits at most `timeout` for the
// answer. Unknown when no manager answers in time.
std::optional<QMargins> RequestFrameExtents(const QWidget& window, std::chrono::milliseconds timeout);

// Motif window manager hints (_MOTIF_WM_HINTS): which functions the manager
// offers for the window and which parts of the frame it draws.
struct MotifHints {
    enum : std::uint32_t {
        kFunctions = 1, kDecorations = 2,
    };
    enum : std::uint32_t {
        kFuncAll = 1, kFuncResize = 2, kFuncMove = 4, kFuncMinimize = 8, kFuncMaximize = 16,
        kFuncClose = 32,
    };
    enum : std::uint32_t {
        kDecorAll = 1, kDecorBorder = 2, kDecorResizeHandles = 4, kDecorTitle = 8, kDecorMenu = 16,
        kDecorMinimize = 32, kDecorMaximize = 64,
    };
    std::uint32_t flags = 0;
    std::uint32_t functions = 0;
    std::uint32_t decorations = 0;
};

void SetMotifHints(const QWidget& window, const MotifHints& hints);

// Whether the window manager offers `action` (an `_NET_WM_ACTION_...` name)
// for the window in `_NET_WM_ALLOWED_ACTIONS`. Unknown when the manager does
// not keep that list or has not written it yet.
std::optional<bool> ActionAllowed(const QWidget& window, const char* action);

// The name the running window manager gives itself (`_NET_WM_NAME` of the
// `_NET_SUPPORTING_WM_CHECK` window), lower case; empty when there is none.
QByteArray ManagerName();

} // namespace rz::x11
