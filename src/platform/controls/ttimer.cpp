// SPDX-License-Identifier: GPL-3.0-or-later
#include "ttimer.h"

#include "application.h"
#include "errors/errors.h"

#include <QTimerEvent>

namespace rz {

TTimer::TTimer(QObject* parent) : QObject(parent) {}

TTimer::~TTimer()
{
    if (timerId_ != 0)
        killTimer(timerId_);
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Update();
}

void TTimer::SetInterval(int milliseconds)
{
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    Update();
}

void TTimer::Update()
{
    if (timerId_ != 0) {
        killTimer(timerId_);
        timerId_ = 0;
    }
    if (!enabled_ || interval_ <= 0)
        return;
    // startTimer gives 0 when the thread's event dispatcher refuses (no
    // dispatcher, another thread's object, no more timers).
    timerId_ = startTimer(interval_, Qt::PreciseTimer);
    if (timerId_ == 0)
        throw Exception("Nicht genügend Timer verfügbar");
}

void TTimer::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timerId_) {
        QObject::timerEvent(event);
        return;
    }
    // A tick that fell due in the same round of events as the end of the
    // program is dropped: nothing runs after the window has closed.
    if (TApplication::Terminated())
        return;
    if (OnTimer)
        OnTimer();
}

} // namespace rz
