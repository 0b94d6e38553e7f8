// The window's event bindings as data: which handler each event calls. These
// nine are all the events the program handles.
#pragma once

#include <span>

namespace rz::layout {

struct EventBinding {
    const char* component;  // a component name, or the window's "Form1"
    const char* event;      // "OnClick", "OnPaint", "OnChange", "OnTimer", "OnActivate", "OnClose"
    const char* handler;    // a handler of TForm1 by name
};

std::span<const EventBinding> EventBindings();

} // namespace rz::layout
