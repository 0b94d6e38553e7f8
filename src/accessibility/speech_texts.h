// SPDX-License-Identifier: GPL-3.0-or-later
// Texts made for speech, in the seven languages of the language choice
// (translations/rz_*.ts, context "Speech"). None of them is ever drawn.
#pragma once

#include "language/language.h"

#include <QString>

namespace rz {

// The arrows of the scale control, by what they do: German "Maßstab erhöhen"
// and "Maßstab verringern".
QString ScaleArrowName(Language language, bool up);

// The range of the scale, said once when its field takes the focus: German
// "von 5 bis 100".
QString ScaleRange(Language language, int min, int max);

// `text` as a voice should read it: a product of two letters written with
// the middle dot ("c·q", which a voice reads as punctuation) as words
// ("c mal q"), and a side named by its two vertices ("AB", which a voice
// reads as a word) as two letters ("A B").
QString ForSpeech(Language language, const QString& text);

// The language of `language` as a BCP 47 tag ("de", "ru"): what assistive
// technology is told the texts of the window are in.
QString LanguageTag(Language language);

} // namespace rz
