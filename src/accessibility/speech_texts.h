// SPDX-License-Identifier: GPL-3.0-or-later
// Texts made for speech, in the seven languages of the language choice
// (translations/rz_*.ts, context "Speech"). None of them is ever drawn.
#pragma once

#include "language/language.h"
#include "triangle/numtext.h"

#include <QString>

namespace rz {

// The arrows of the scale control, by what they do: German "Maßstab erhöhen"
// and "Maßstab verringern".
QString ScaleArrowName(Language language, bool up);

// The scale's field named by its caption, a ratio's colon at its end as
// the word ("Maßstab 1:" before the value 40: "Maßstab 1 zu", which a voice
// reads with the value as "Maßstab 1 zu 40", not "1 Doppelpunkt 40").
QString ScaleName(Language language, const QString& caption);

// The range of the scale, said once when its field takes the focus: German
// "von 5 bis 100".
QString ScaleRange(Language language, int min, int max);

// `text` as a voice should read it: a product of two letters written with
// the middle dot ("c·q", which a voice reads as punctuation) as words
// ("c mal q"), and a side named by its two vertices ("AB", which a voice
// reads as a word) as two letters ("A B").
QString ForSpeech(Language language, const QString& text);

// The numbers below are spoken with the words of the Qt-free core
// (engine/spoken_numbers.h), which the web page speaks with too.
//
// A number text as the value labels show it in `format` ("4.615", or "4,615"
// with a comma as the separator; "1.235E4") written so
// that the voice of `language` reads it as that decimal number whatever its
// symbol tables do with a separator sign: the separator as the language's
// word, the digits after it one by one where the language reads them so
// (German "4 Komma 6 1 5", English "4 point 6 1 5") or as one number behind
// their leading zeros (French "4 virgule 615", "11 virgule 0 8"). A whole
// number, and a text that is no number, stay as they are.
QString SpokenNumber(Language language, const NumberFormat& format, const QString& text);

// An angle's number text ("22.62", without the degree sign) with the word
// for degrees: German "22 Komma 6 2 Grad", Russian "22 запятая 62 градуса",
// "45 градусов".
QString SpokenDegrees(Language language, const NumberFormat& format, const QString& number);

// `text` with every number text in it spoken (SpokenNumber), a number
// followed by the degree sign with the word.
QString SpokenNumbers(Language language, const NumberFormat& format, const QString& text);

// The language of `language` as a BCP 47 tag ("de", "ru"): what assistive
// technology is told the texts of the window are in.
QString LanguageTag(Language language);

} // namespace rz
