// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_zoom.h"

#include "app/form_bindings.h"
#include "app/form_layout.h"
#include "app/form_zoom.h"
#include "app/tform1.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace rz {

// Two limits meet here: chosen_, set by the zoom commands, and fit_, set from the screen the
// window is on. Both paths end in Apply(), which gives the form the smaller value and then moves
// the frame back into the available area. FollowScreen() has to run before the screen counts;
// until then fit_ stays at the largest step.
WindowZoom::WindowZoom(TForm1& form) : QObject(&form), form_(form), fit_(zoom::kLargestStep)
{
    setObjectName(QStringLiteral("WindowZoom"));
    const auto action = [this](void (WindowZoom::*command)()) {
        auto* a = new QAction(this);
        connect(a, &QAction::triggered, this, command);
        return a;
    };
    zoomIn_ = action(&WindowZoom::ZoomIn);
    zoomOut_ = action(&WindowZoom::ZoomOut);
    actualSize_ = action(&WindowZoom::ActualSize);
    // The shortcuts: the window's table of wiring (form_bindings.cpp).
    layout::BindZoomAddOns(form, *this);
}

void WindowZoom::ZoomIn()
{
    // The step starts from the zoom shown, not from chosen_. With chosen_ 2.0 held at 1.25 by the
    // screen, ZoomOut() steps down from 1.25 and the window shrinks at once.
    chosen_ = zoom::StepFrom(form_.Zoom(), +1);
    Apply();
}

void WindowZoom::ZoomOut()
{
    chosen_ = zoom::StepFrom(form_.Zoom(), -1);
    Apply();
}

void WindowZoom::ActualSize()
{
    chosen_ = 1.0;
    Apply();
}

void WindowZoom::Apply()
{
    const double zoom = std::min(chosen_, fit_);
    if (zoom == form_.Zoom())
        return;
    // Taken before SetZoom(), which can resize the window and so lose the old centre.
    const QRect before = form_.frameGeometry();
    form_.SetZoom(zoom);
    KeepFrameOnScreen(before);
}

void WindowZoom::FollowScreen(const QMargins& frame)
{
    frame_ = frame;
    following_ = true;
    // Forces the native window into being; windowHandle() can be null before that.
    form_.winId();
    if (QWindow* window = form_.windowHandle()) {
        // Makes a second call replace the connection instead of adding another.
        QObject::disconnect(screenChanged_);
        screenChanged_ = connect(window, &QWindow::screenChanged, this, [this](QScreen* screen) {
            WatchScreen(screen);
            FitToScreen();
        });
        WatchScreen(window->screen());
    }
    // Once the window is shown with the frame it really has.
    form_.installEventFilter(this);
    FitToScreen();
}

bool WindowZoom::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &form_ && event->type() == QEvent::WindowActivate) {
        // The filter serves one activation only; later changes arrive through the screen's
        // signals.
        form_.removeEventFilter(this);
        FitToScreen();
    }
    return false;
}

void WindowZoom::WatchScreen(QScreen* screen)
{
    if (screen == watched_)
        return;
    // The former screen must stop calling FitToScreen() before another is watched, also when there
    // is no new one.
    QObject::disconnect(availableChanged_);
    QObject::disconnect(geometryChanged_);
    watched_ = screen;
    if (screen == nullptr)
        return;
    availableChanged_ = connect(screen, &QScreen::availableGeometryChanged, this, &WindowZoom::FitToScreen);
    geometryChanged_ = connect(screen, &QScreen::geometryChanged, this, &WindowZoom::FitToScreen);
}

// The frame as the window shows it once it has one, else as announced.
QMargins WindowZoom::Frame() const
{
    if (form_.isVisible()) {
        const QRect outer = form_.frameGeometry();
        const QRect client = form_.geometry();
        if (outer != client) {
            return {client.left() - outer.left(), client.top() - outer.top(),
                    outer.right() - client.right(), outer.bottom() - client.bottom()};
        }
    }
    return frame_;
}

void WindowZoom::FitToScreen()
{
    if (!following_)
        return;
    const QScreen* screen = form_.screen();
    if (screen == nullptr)
        return;
    const QSize room = zoom::FrameRoom(screen->availableGeometry(), screen->virtualGeometry());
    // Measured from the unzoomed client size, so the result does not depend on the present zoom.
    fit_ = zoom::FitZoom(layout::kClientSize, Frame(), room);
    Apply();
}

// A window that has grown or shrunk keeps the centre of its frame where it
// was, as far as the screen's available area allows. The centre is kept
// exactly (twice it, in whole pixels) while the window stays where the zoom
// put it, so that zooming in and back out returns the window to its place,
// also after the screen's edge had held it back.
void WindowZoom::KeepFrameOnScreen(const QRect& before)
{
    if (!form_.isVisible() || form_.windowState() != Qt::WindowNoState || form_.screen() == nullptr)
        return;
    const QMargins frame = Frame();
    const QRect available = form_.screen()->availableGeometry();
    const QSize outer = form_.ZoomedClientSize().grownBy(frame);
    QPoint twiceCentre = 2 * before.topLeft() + QPoint(before.width(), before.height());
    if (placed_ && before.topLeft() == placedAt_)
        twiceCentre = twiceCentre_;
    QPoint corner = zoom::CornerAround(twiceCentre, outer);
    corner.setX(std::max(available.left(), std::min(corner.x(), available.right() + 1 - outer.width())));
    corner.setY(std::max(available.top(), std::min(corner.y(), available.bottom() + 1 - outer.height())));
    twiceCentre_ = twiceCentre;
    placedAt_ = corner;
    placed_ = true;
    if (corner != form_.frameGeometry().topLeft())
        form_.move(corner);
}

WindowZoom& InstallWindowZoom(TForm1& form)
{
    // Finds the object by the name its constructor sets, so a second call returns the first zoom.
    if (auto* existing = form.findChild<WindowZoom*>(QStringLiteral("WindowZoom"), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new WindowZoom(form);
}

} // namespace rz
