// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers in words for a voice, in the seven languages of the language
// choice; standard library only (UTF-8), so that the desktop's accessible
// texts and the web page's say the same. A speech synthesizer's symbol
// tables turn "4,615" into "4 615" (read as four thousand six hundred and
// fifteen) and drop or misread a point: the separator is given as the
// language's word instead. The words are those of the context
// "SpokenNumber" in the translation files (translations/rz_<code>.ts),
// compiled in at build time. None of them is ever drawn.
#pragma once

#include "language/language.h"
#include "triangle/numtext.h"

#include <string>
#include <string_view>

namespace rz {

// A number text as the value labels show it in `format` ("4.615", or "4,615"
// with a comma as the separator; "1.235E4") written so that the voice of
// `language` reads it as that decimal number: the separator as the
// language's word, the digits after it one by one where the language reads
// them so (German "4 Komma 6 1 5", English "4 point 6 1 5") or as one number
// behind their leading zeros (French "4 virgule 615", "11 virgule 0 8"); an
// exponent in words ("1 Komma 2 3 5 mal zehn hoch 4"). A whole number, and a
// text that is no number, stay as they are.
std::string SpokenNumberText(Language language, const NumberFormat& format, std::string_view text);

// An angle's number text ("22.62", without the degree sign) with the word
// for degrees in the form its value takes: German "22 Komma 6 2 Grad",
// Russian "22 запятая 62 градуса", "45 градусов". A text that is no number
// gets the degree sign.
std::string SpokenDegreesText(Language language, const NumberFormat& format, std::string_view number);

// `text` with every number text in it spoken (SpokenNumberText), a number
// followed by the degree sign with the word for degrees: German "Alpha
// 22.62°" gives "Alpha 22 Komma 6 2 Grad". A number with the other of the
// two separators ("5, 12", "1.5" where the comma is the separator) is left
// as it is: that sign is punctuation.
std::string SpokenNumbersText(Language language, const NumberFormat& format, std::string_view text);

// `text` (the figure in words) as a voice should read it, as the desktop
// gives it: a product of two lowercase letters written with the middle dot
// ("c·q", which a voice reads as punctuation) as words (German "c mal q"),
// and a side named by its two vertices ("AB", which a voice reads as a
// word) as two letters ("A B"). The letters a product is made of, and those
// that keep one from being one ("ac·q"), are the Latin, Greek and Cyrillic
// ones, the digits and the underscore.
std::string ForSpeechText(Language language, std::string_view text);

} // namespace rz
