// SPDX-License-Identifier: GPL-3.0-or-later
// The window's zoom as the user and the screen set it. The user zooms in and
// out in steps (Ctrl+Plus, Ctrl+Minus, Ctrl+0 for the actual size, from
// anywhere in the window, and the figure menu's "View" part); the screen
// makes the window smaller where its frame would not fit the screen's
// available area at the chosen zoom, and again whenever the window moves to
// another screen or the screen changes. The window shows the smaller of the
// two. Nothing is kept between runs.
#pragma once

#include <QMargins>
#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QRect>

class QAction;
class QScreen;

namespace rz {

class TForm1;

class WindowZoom final : public QObject {
    Q_OBJECT
public:
    // Made as a child of `form`; adds the zoom's shortcuts to the window
    // (their rows are in form_bindings.cpp).
    explicit WindowZoom(TForm1& form);

    void ZoomIn();
    void ZoomOut();
    void ActualSize();

    // What the user chose, and the largest zoom the screen allows (the
    // largest step while the window does not follow a screen).
    double ScreenFit() const { return fit_; }

    // From now on the window fits the screen it is on. `frame` is the frame
    // the window manager will put round the window, until the window shows
    // its own (none: the window is not framed or the manager did not say).
    // Call before the window is first placed: the window takes its size
    // here, and again at its first activation if its real frame needs it.
    void FollowScreen(const QMargins& frame);
    // Fits the window to its screen again (the screen's signals call it).
    void FitToScreen();

    // The actions, for the figure's menu; their texts are set there.
    QAction* ZoomInAction() const { return zoomIn_; }
    QAction* ZoomOutAction() const { return zoomOut_; }
    QAction* ActualSizeAction() const { return actualSize_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply();
    void WatchScreen(QScreen* screen);
    QMargins Frame() const;
    void KeepFrameOnScreen(const QRect& before);

    TForm1& form_;
    double chosen_ = 1.0;
    double fit_;
    bool following_ = false;
    QMargins frame_;
    // Where the zoom last put the frame, and twice the centre it kept.
    bool placed_ = false;
    QPoint placedAt_;
    QPoint twiceCentre_;
    QScreen* watched_ = nullptr;
    QMetaObject::Connection screenChanged_;
    QMetaObject::Connection availableChanged_;
    QMetaObject::Connection geometryChanged_;
    QAction* zoomIn_ = nullptr;
    QAction* zoomOut_ = nullptr;
    QAction* actualSize_ = nullptr;
};

// Gives `form` its zoom (once).
WindowZoom& InstallWindowZoom(TForm1& form);

} // namespace rz
