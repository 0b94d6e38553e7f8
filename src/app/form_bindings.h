// SPDX-License-Identifier: GPL-3.0-or-later
// The window's event bindings as data: which handler each event calls. These
// nine are all the events the program handles. Below them, in one table too,
// every other wiring of the window to the user's input: the add-ons' keys,
// mouse button and shortcuts (the figure menu's and the zoom's), none of
// which runs a handler by itself.
//
// A row names the component (a member of TForm1, or the window itself), its
// event and the handler by the members themselves, so that a name that does
// not exist, an event the component does not have or a handler of the wrong
// kind does not compile. The names as texts are spelt from the same words.
#pragma once

#include <span>

namespace rz {

class FigureMenu;
class TForm1;
class WindowZoom;

namespace layout {

struct EventBinding {
    const char* component;  // a component name, or the window's "Form1"
    const char* event;      // "OnClick", "OnPaint", "OnChange", "OnTimer", "OnActivate", "OnClose"
    const char* handler;    // the handler of TForm1 that the event calls
    void (*bind)(TForm1& form);  // makes this binding on `form`
};

std::span<const EventBinding> EventBindings();

struct AddOnBinding {
    const char* component;  // where it is taken: a component name, or "Form1" for the whole window
    const char* trigger;    // "Return", "right button", "Menu key", "Ctrl+S", ...
    const char* effect;     // what follows
    // Exactly one of the three makes the wiring: the window's own add-ons
    // when the window is made, the figure menu's when the menu is installed,
    // the zoom's when the zoom is.
    void (*bindToForm)(TForm1& form);
    void (*bindToMenu)(TForm1& form, FigureMenu& menu);
    void (*bindToZoom)(TForm1& form, WindowZoom& zoom) = nullptr;
};

// Makes the rows of the window's own add-ons on `form`.
void BindFormAddOns(TForm1& form);
// Makes the rows of the figure menu, `menu` on `form`.
void BindMenuAddOns(TForm1& form, FigureMenu& menu);
// Makes the rows of the zoom, `zoom` on `form`.
void BindZoomAddOns(TForm1& form, WindowZoom& zoom);

} // namespace layout
} // namespace rz
