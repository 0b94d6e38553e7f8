#include "form_bindings.h"

namespace rz::layout {

namespace {

constexpr EventBinding kEventBindings[] = {
    {"Form1", "OnActivate", "FormActivate"},
    {"Form1", "OnClose", "FormClose"},
    {"PaintBox1", "OnPaint", "Button1Click"},
    {"Button1", "OnClick", "Button1Click"},
    {"CheckBox1", "OnClick", "Button1Click"},
    {"Edit3", "OnChange", "Button1Click"},
    {"RadioGroup1", "OnClick", "RadioGroup1Click"},
    {"Button2", "OnClick", "Button2Click"},
    {"Timer1", "OnTimer", "Timer1Timer"},
};

} // namespace

std::span<const EventBinding> EventBindings()
{
    return kEventBindings;
}

} // namespace rz::layout
