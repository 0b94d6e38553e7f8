// SPDX-License-Identifier: GPL-3.0-or-later
// On Linux the locale variables are the system's whole answer.
#include "language/language.h"

namespace rz {

std::string SystemMessageLocale()
{
    return {};
}

} // namespace rz
