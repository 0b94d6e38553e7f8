// SPDX-License-Identifier: GPL-3.0-or-later
// The window's event bindings as data: which handler each event calls. These
// nine are all the events the program handles.
//
// A row names the component (a member of TForm1, or the window itself), its
// event and the handler by the members themselves, so that a name that does
// not exist, an event the component does not have or a handler of the wrong
// kind does not compile. The names as texts are spelt from the same words.
#pragma once

#include <span>

namespace rz {

class TForm1;

namespace layout {

struct EventBinding {
    const char* component;  // a component name, or the window's "Form1"
    const char* event;      // "OnClick", "OnPaint", "OnChange", "OnTimer", "OnActivate", "OnClose"
    const char* handler;    // the handler of TForm1 that the event calls
    void (*bind)(TForm1& form);  // makes this binding on `form`
};

std::span<const EventBinding> EventBindings();

} // namespace layout
} // namespace rz
