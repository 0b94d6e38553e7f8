// SPDX-License-Identifier: GPL-3.0-or-later
// A periodic timer without a visible part, ticking on the thread's event loop
// (Qt::PreciseTimer). Ticks never queue up: a tick that falls due while the
// previous one still runs comes when the loop is idle again.
#pragma once

#include <QObject>

#include <functional>

namespace rz {

class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(QObject* parent = nullptr);
    ~TTimer() override;

    // A new timer is off, with an interval of one second.
    bool Enabled() const { return enabled_; }
    // Enabled reads the new value at once. When the system refuses the timer
    // this throws rz::Exception "Nicht genügend Timer verfügbar", Enabled stays
    // true and no tick comes.
    void SetEnabled(bool enabled);

    int Interval() const { return interval_; }
    // Milliseconds; a running timer restarts with the new interval. 0 stops
    // the ticks (Enabled keeps its value).
    void SetInterval(int milliseconds);

    // True when ticks are really coming.
    bool Running() const { return timerId_ != 0; }

    std::function<void()> OnTimer;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void Update();

    bool enabled_ = false;
    int interval_ = 1000;
    int timerId_ = 0;
};

} // namespace rz
