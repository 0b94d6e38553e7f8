// SPDX-License-Identifier: GPL-3.0-or-later
// What a caption written in the display font's codes reads as.
//
// The Russian captions are stored as Latin letters ("Macvtab") that the
// display font "Kovrex7t" draws as Cyrillic ("Масштаб"). A screen reader
// reads characters, not glyphs, so whatever hands such a caption to
// assistive technology hands it over in the letters the font shows.
#pragma once

#include <QString>
#include <QStringView>

namespace rz {

// The text that `codes` shows in the display font: every letter the font
// draws as a Cyrillic one becomes that letter, B before ß becomes В (the
// font's contextual alternate, elsewhere B is Б), and everything else (q,
// digits, blanks, punctuation, letters the font keeps) stays as it is.
//     DisplayFontText(u"Macvtab") == u"Масштаб"
//     DisplayFontText(u"Bßcota") == u"Высота";  DisplayFontText(u"Beta") == u"Бета"
//     DisplayFontText(u"Otresok q") == u"Отрезок q"
QString DisplayFontText(QStringView codes);

} // namespace rz
