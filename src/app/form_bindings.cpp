// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form_bindings.h"

#include "app/form_layout.h"
#include "app/tform1.h"

#include <type_traits>

namespace rz::layout {

namespace {

template <class Member>
struct MemberOf;
template <class Class, class Type>
struct MemberOf<Type Class::*> {
    using Owner = Class;
};

// The drawing area's paint and the timer's tick have guards of their own.
template <class Component>
constexpr TForm1::EventKind KindOf()
{
    if constexpr (std::is_same_v<Component, TPaintBox>)
        return TForm1::EventKind::Paint;
    else if constexpr (std::is_same_v<Component, TTimer>)
        return TForm1::EventKind::Tick;
    else
        return TForm1::EventKind::Plain;
}

// `component` is a member of TForm1 holding the component, or nullptr for the
// window; `event` the component's event; `handler` a handler of TForm1.
template <auto component, auto event, auto handler>
void Bind(TForm1& form)
{
    using Component = typename MemberOf<decltype(event)>::Owner;
    Component* target = nullptr;
    if constexpr (std::is_null_pointer_v<decltype(component)>)
        target = &form;
    else
        target = form.*component;
    form.BindEvent(*target, target->*event, KindOf<Component>(), handler);
}

#define RZ_BIND(component, event, handler)                                                          \
    EventBinding                                                                                    \
    {                                                                                               \
        #component, #event, #handler,                                                               \
            &Bind<&TForm1::component, &std::remove_pointer_t<decltype(TForm1::component)>::event,   \
                  &TForm1::handler>                                                                 \
    }
#define RZ_BIND_WINDOW(event, handler) \
    EventBinding { kWindowName, #event, #handler, &Bind<nullptr, &TForm1::event, &TForm1::handler> }

const EventBinding kEventBindings[] = {
    RZ_BIND_WINDOW(OnActivate, FormActivate),
    RZ_BIND_WINDOW(OnClose, FormClose),
    RZ_BIND(PaintBox1, OnPaint, Button1Click),
    RZ_BIND(Button1, OnClick, Button1Click),
    RZ_BIND(CheckBox1, OnClick, Button1Click),
    RZ_BIND(Edit3, OnChange, Button1Click),
    RZ_BIND(RadioGroup1, OnClick, RadioGroup1Click),
    RZ_BIND(Button2, OnClick, Button2Click),
    RZ_BIND(Timer1, OnTimer, Timer1Timer),
};

#undef RZ_BIND
#undef RZ_BIND_WINDOW

} // namespace

std::span<const EventBinding> EventBindings()
{
    return kEventBindings;
}

} // namespace rz::layout
