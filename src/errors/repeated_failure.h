// SPDX-License-Identifier: GPL-3.0-or-later
// Reporting a failure that repeats itself once: with a field that keeps
// holding no number, every tick of the animation and every repaint that
// follows the closing of a report would fail in the same way again.
//
//     RepeatedFailure ticks;
//     ticks.Failed("x") == true;  ticks.Failed("x") == false;  // the same text again
//     ticks.Failed("y") == true;                               // a changed text
//     ticks.Succeeded();  ticks.Failed("y") == true;           // the first after a success
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rz {

// The last outcome of one kind of event (ticks, recalculations).
class RepeatedFailure {
public:
    // Notes a success: the next failure is reported whatever its text.
    void Succeeded() noexcept { last_.reset(); }

    // Notes a failure with `text`. True when it is to be reported: the first
    // failure, one whose text differs from the last failure's, or the first
    // after a success; false when it repeats the last failure.
    bool Failed(std::string_view text);

    // Whether the last outcome noted was a failure.
    bool Failing() const noexcept { return last_.has_value(); }

private:
    std::optional<std::string> last_;
};

} // namespace rz
