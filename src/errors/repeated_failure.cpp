// SPDX-License-Identifier: GPL-3.0-or-later
#include "errors/repeated_failure.h"

namespace rz {

bool RepeatedFailure::Failed(std::string_view text)
{
    // An empty optional equals no text, so even an empty first text is reported.
    if (last_ && *last_ == text)
        return false;
    last_ = std::string(text);
    return true;
}

} // namespace rz
