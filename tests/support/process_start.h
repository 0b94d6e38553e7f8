// SPDX-License-Identifier: GPL-3.0-or-later
// Whether this test process can start other programs at all. Under qemu-user
// (the arm64 suites on an x86-64 machine) Qt's process start fails for every
// program; tests that need another process then skip, saying why:
//
//     RZ_SKIP_UNLESS_PROCESSES_START();
//
// The probe starts /bin/true, a program of the machine itself, so a failure
// of the program under test on a machine that can start processes still fails.
#pragma once

#include <QString>

namespace rz::test {

// Empty when a process can be started and waited for; otherwise the reason.
QString ProcessStartProblem();

} // namespace rz::test

#define RZ_SKIP_UNLESS_PROCESSES_START()                                              \
    do {                                                                              \
        const QString rzProcessProblem = ::rz::test::ProcessStartProblem();           \
        if (!rzProcessProblem.isEmpty())                                              \
            GTEST_SKIP() << rzProcessProblem.toStdString();                           \
    } while (false)
