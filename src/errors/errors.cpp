// SPDX-License-Identifier: GPL-3.0-or-later
#include "errors/errors.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

namespace rz {

void WriteErrorLine(std::string_view what) noexcept
{
    std::fputs(kProgramName, stderr);
    std::fputs(": ", stderr);
    std::fwrite(what.data(), 1, what.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

int ReportStartupFailure() noexcept
{
    constexpr std::string_view prefix = "cannot start: ";
    try {
        throw;
    } catch (const Exception& e) {
        const std::string message = e.Message();
        // One line: the message's own line ends, if any, become blanks.
        std::string line(prefix);
        for (const char ch : message)
            line += (ch == '\n' || ch == '\r') ? ' ' : ch;
        WriteErrorLine(line);
    } catch (const std::bad_alloc&) {
        WriteErrorLine("cannot start: Zu wenig Arbeitsspeicher");
    } catch (const std::exception& e) {
        try {
            WriteErrorLine(std::string(prefix) + e.what());
        } catch (...) {
            WriteErrorLine("cannot start");
        }
    } catch (...) {
        WriteErrorLine("cannot start: unknown error");
    }
    return 1;
}

void EndAtStartup(std::string_view what) noexcept
{
    WriteErrorLine(what);
    std::_Exit(1);
}

} // namespace rz
