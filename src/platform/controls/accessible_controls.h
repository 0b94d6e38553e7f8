// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology is told about the stand-ins Qt has no
// accessible interface for.
//
//   TPanel     a label showing its caption, or a plain panel while it has
//              none (a panel that only holds other controls);
//   TPaintBox  an image (graphic) whose name and description are the
//              widget's accessibleName() and accessibleDescription();
//   TRadioGroup  a section named by its caption, which labels its items;
//   TEdit      an entry field whose text interface gives the whole text in
//              one attribute run (with the locale's language); with an
//              up-down bound to it a spin control with the up-down's value;
//   TUpDown    a spin control with its position as the value, Min and Max,
//              the increase and decrease actions of its arrows, and the
//              relation "controller for" its associate.
//
// The other stand-ins derive from Qt's own widgets and keep Qt's interfaces.
#pragma once

namespace rz {

// Makes Qt use these interfaces. Call it before the first of these controls
// is made: Qt keeps the interface it gave a control for the control's
// lifetime. Calling it again changes nothing.
void InstallAccessibleControls();

} // namespace rz
