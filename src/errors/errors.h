// SPDX-License-Identifier: GPL-3.0-or-later
// The errors the program raises itself. The texts of those that can end an
// event handler are the German texts the user sees in the error report
// (which appends the full stop).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace rz {

// Base of every error the program raises itself. The error report shows
// Message(); nothing else of the error is ever shown. Message() keeps every
// byte, a NUL included (what() would end the text there).
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message), message_(message) {}
    std::string Message() const { return message_; }

private:
    std::string message_;
};

// A text that is not a number: "'abc' ist kein gültiger Gleitkommawert".
class EConvertError : public Exception {
public:
    using Exception::Exception;
    static EConvertError NotAFloat(const std::string& text)
    {
        return EConvertError("'" + text + "' ist kein gültiger Gleitkommawert");
    }
};

// Arithmetic faults (invalid operation, division by zero, overflow).
class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Ungültige Gleitkommaoperation") {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Gleitkommadivision durch Null") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Gleitkommaüberlauf") {}
};

// Memory (or an image of the requested size) could not be had:
// "Zu wenig Arbeitsspeicher". std::bad_alloc is reported with the same text.
class EOutOfMemory : public Exception {
public:
    EOutOfMemory() : Exception("Zu wenig Arbeitsspeicher") {}
};

// A resource that the program carries but cannot find:
// "Ressource kovrex7t nicht gefunden", the name as the caller asked for it.
class EResNotFound : public Exception {
public:
    explicit EResNotFound(std::string_view name)
        : Exception("Ressource " + std::string(name) + " nicht gefunden")
    {
    }
};

// A fault of the program's own wiring that no input can cause (an object
// handed to a part that did not make it, a number that does not fit the
// buffer sized for it). It ends the handler like any other error.
class EInternalError : public Exception {
public:
    using Exception::Exception;
};

// Inside a catch block: the text of the exception being handled, as the
// error report shows it before its full stop (Message() of the program's own
// errors, "Zu wenig Arbeitsspeicher" for exhausted memory, what() of others).
std::string CurrentExceptionText() noexcept;

// The error report's full-stop rule: a text whose last character's code is
// above '.' gets a '.' appended (UTF-8; an empty text stays empty).
std::string WithFullStop(std::string text);

// The name every line the program writes to the standard error starts with
// (and the name of its executable, desktop entry and manual page).
inline constexpr char kProgramName[] = "rechtwinkliges-zuvazaz";

// The program's name as the window's title bar and the documents it makes
// (SVG title, PDF creator and title, print job) show it.
inline constexpr char kProgramTitle[] = "Rechtwinkliges Zuvazaz";

// Writes "rechtwinkliges-zuvazaz: <what>" and a line end to the standard
// error, and flushes it.
void WriteErrorLine(std::string_view what) noexcept;

// For a failure before the message loop runs, inside a catch block: writes
// "rechtwinkliges-zuvazaz: <heading>: <message>" for the exception being
// handled (Message() of the program's own errors, what() of others; the
// heading alone where not even that line can be made) and returns the exit
// code, 1. The heading is in the user's language ("cannot start" in English).
int ReportStartupFailure(std::string_view heading = "cannot start") noexcept;

// Where nothing may unwind any more (inside Qt's fatal message handler):
// writes `what` as WriteErrorLine does and ends the process at once with
// exit code 1, running no destructors.
[[noreturn]] void EndAtStartup(std::string_view what) noexcept;

} // namespace rz
