// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the user's display language, which the regional settings give
// and no variable names.
#include "language/language.h"

#include <windows.h>

namespace rz {

std::string SystemMessageLocale()
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const LCID ui = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
    if (LCIDToLocaleName(ui, name, LOCALE_NAME_MAX_LENGTH, 0) == 0)
        return {};
    // "de-DE" -> "de_DE"; the names are plain ASCII.
    std::string locale;
    for (const wchar_t* c = name; *c != L'\0'; ++c)
        locale += *c == L'-' ? '_' : static_cast<char>(*c & 0x7F);
    return locale;
}

} // namespace rz
