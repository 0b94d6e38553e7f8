// SPDX-License-Identifier: GPL-3.0-or-later
#include "errors/errors.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

namespace rz {

// Turns the exception in flight into text for a report or a line on the standard error.
// CurrentExceptionText and ReportStartupFailure rethrow it to sort it by type, so both need an
// active handler: without one, the bare throw ends the process through std::terminate.
std::string CurrentExceptionText() noexcept
{
    try {
        try {
            throw;
        } catch (const Exception& e) {
            // Caught ahead of std::exception, its base, because what() would cut the message at a
            // NUL.
            return e.Message();
        } catch (const std::bad_alloc&) {
            return EOutOfMemory().Message();
        } catch (const std::exception& e) {
            return e.what();
        } catch (...) {
            return "Unbekannter Fehler";
        }
    } catch (...) {
        // Building the text can itself run out of memory; an empty string needs no allocation.
        return {};
    }
}

std::string WithFullStop(std::string text)
{
    if (text.empty())
        return text;
    // The last character's first byte: UTF-8 continuation bytes are skipped.
    std::size_t last = text.size() - 1;
    // For a text ending in "ü" (C3 BC) this steps back from BC to C3, which is above '.', so a
    // stop follows; "!" (21) gets none.
    while (last > 0 && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80)
        --last;
    const auto lead = static_cast<unsigned char>(text[last]);
    if (lead > static_cast<unsigned char>('.'))
        text += '.';
    return text;
}

void WriteErrorLine(std::string_view what) noexcept
{
    std::fputs(kProgramName, stderr);
    std::fputs(": ", stderr);
    // The view need not end in a NUL, so its length is passed.
    std::fwrite(what.data(), 1, what.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

int ReportStartupFailure(std::string_view heading) noexcept
{
    try {
        const std::string prefix = std::string(heading) + ": ";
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
            WriteErrorLine(prefix + "Zu wenig Arbeitsspeicher");
        } catch (const std::exception& e) {
            WriteErrorLine(prefix + e.what());
        } catch (...) {
            WriteErrorLine(prefix + "unknown error");
        }
    } catch (...) {
        // Written without joining strings, so it needs no further memory.
        WriteErrorLine(heading);
    }
    return 1;
}

void EndAtStartup(std::string_view what) noexcept
{
    WriteErrorLine(what);
    std::_Exit(1);
}

} // namespace rz
