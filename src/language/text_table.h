// SPDX-License-Identifier: GPL-3.0-or-later
// The text table: every interface text of the seven languages, 169 lines of
// Windows-1252 bytes compiled into the program.
//
// Seven sections of 24 lines, then the closing line "[". Section i (the
// language index of RadioGroup1: 0 German, 1 French, 2 English, 3 Latin,
// 4 Russian, 5 Dutch, 6 Spanish) is lines 24*i .. 24*i+23: a header "[" +
// the language's German name, then the 23 captions of that language in the
// order the language switch applies them. The Russian captions are written
// in the Latin codes that the display font "Kovrex7t" draws as Cyrillic.
#pragma once

#include "engine/window_engine.h"
#include "language/language.h"

#include <string>
#include <string_view>
#include <vector>

namespace rz {

// The one language whose captions the display font draws (kLanguageCount
// sections: language/language.h).
inline constexpr int kRussianLanguage = IndexOf(Language::Russian);

// Where the table is stored among the program's resources.
inline constexpr char kTextTableResource[] = ":/language/texttable.cp1252";

// The lines of `data`, each ended by one LF, as raw bytes: no decoding, no
// trimming. A last line without its LF is kept; an empty `data` gives none.
//     SplitTextTable("[Deutsch\nSeite a\n") == {"[Deutsch", "Seite a"}
std::vector<std::string> SplitTextTable(std::string_view data);

// The 169 lines of the stored table, in stored order and with their bytes
// unchanged (line 26 holds 0x92, line 74 three times 0xB2). Throws
// EResNotFound when the resource cannot be read.
std::vector<std::string> LoadTextTable();

} // namespace rz
