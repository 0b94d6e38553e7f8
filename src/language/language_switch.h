// SPDX-License-Identifier: GPL-3.0-or-later
// The language switch: puts the language selected in RadioGroup1 into every
// caption of the window and gives the captions that language's font family.
#pragma once

#include <QString>

namespace rz {

class TComponentOwner;

// Applies the language i = RadioGroup1.ItemIndex, all of it, whatever the
// previous language was:
//  1. sets the font family of these 16 controls, in this order, and nothing
//     else of their fonts: "panel"+n for n = 2, 3 (each a TPanel), "button"+n
//     for n = 1, 2 (TButton), "label"+n for n = 0..9 (TLabel), CheckBox1
//     (TCheckBox) and RadioGroup1 (TRadioGroup); the names are looked up in
//     `owner` ignoring case;
//  2. copies lines 24*i+1 .. 24*i+23 of the text table held by ListBox1
//     (TListBox), decoded from Windows-1252, into Panel2, Panel3, Label1..
//     Label9, Label0, the group's caption, its items 0..6 (replaced in place:
//     seven items throughout, the selection kept, no click event), CheckBox1,
//     Button1 and Button2.
// The captions are the engine's (CaptionsOf, engine/window_engine.h). A
// missing control or one of another kind throws rz::Exception ("Komponente
// 'x' nicht gefunden", "Ungültige Typumwandlung") and a section the table
// does not hold whole throws the list's index error at its first missing
// line, before any caption changes; what was set before stays set.
void SwitchLanguage(const TComponentOwner& owner);

} // namespace rz
