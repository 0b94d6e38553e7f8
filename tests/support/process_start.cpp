// SPDX-License-Identifier: GPL-3.0-or-later
#include "process_start.h"

#include <QFile>
#include <QProcess>

namespace rz::test {

namespace {

QString Probe()
{
    const QString program = QStringLiteral("/bin/true");
    if (!QFile::exists(program))
        return {};  // nothing to probe with: let the tests show what happens
    QProcess probe;
    probe.start(program, {});
    const bool started = probe.waitForStarted(10000);
    // A failed start skips the second wait; with both, the probe can block for about 20 seconds.
    const bool finished = started && probe.waitForFinished(10000);
    // Starting is not enough: a crash or a nonzero exit code also falls through to the reason
    // below.
    if (finished && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
        return {};
    // Still starting or running after a timeout, so end it before `probe` is destroyed.
    if (probe.state() != QProcess::NotRunning) {
        probe.kill();
        probe.waitForFinished(1000);
    }
    return QStringLiteral("this process cannot start other programs (starting %1: %2), as under "
                          "user-mode emulation (qemu-user); the test needs another process")
        .arg(program, probe.errorString());
}

} // namespace

QString ProcessStartProblem()
{
    // Initialised on the first call only, so later callers get the same answer without waiting
    // again.
    static const QString problem = Probe();
    return problem;
}

} // namespace rz::test
