// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252 text: the code page of the program's stored texts.
#pragma once

#include <QString>

#include <string_view>

namespace rz {

// The Unicode text of Windows-1252 bytes. 0x00-0x7F and 0xA0-0xFF are the code
// points of the same number; 0x80-0x9F are the code page's own assignments
// (0x80 the euro sign, 0x92 the right single quotation mark, ...). The five
// codes the code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) become
// the C1 controls of the same number, so no byte is lost.
//     DecodeWindows1252("l\x92hypot\xe9nuse") == u"l’hypoténuse"
QString DecodeWindows1252(std::string_view bytes);

// The code point of one Windows-1252 byte: engine/window_engine.h.
char16_t Windows1252ToUnicode(unsigned char byte) noexcept;

} // namespace rz
