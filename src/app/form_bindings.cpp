// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form_bindings.h"

#include "app/figure_menu.h"
#include "app/form_layout.h"
#include "app/tform1.h"
#include "app/window_zoom.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>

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

// A leg typed into its field takes effect with Return or Enter as with a
// click on the calculate button; typing alone still changes nothing.
template <TEdit* TForm1::*field>
void ReturnClicksCalculate(TForm1& form)
{
    QObject::connect(form.*field, &QLineEdit::returnPressed, form.Button1, &QAbstractButton::click);
}

void RightButtonOpensMenu(TForm1& form, FigureMenu& menu)
{
    TPaintBox* area = form.PaintBox1;
    area->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(area, &QWidget::customContextMenuRequested, &menu,
                     [&menu, area](QPoint at) { menu.OpenMenu(area->mapToGlobal(at)); });
}

// The context-menu key and Shift+F10 open the menu of what has the focus: a
// field's own edit menu in an entry field, the figure's menu (at the area's
// centre) on the figure and on every control without a menu of its own.
void MenuKeyOpensMenu(TForm1& form, FigureMenu& menu)
{
    TPaintBox* area = form.PaintBox1;
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* key = new QShortcut(keys, &form);
        key->setContext(Qt::WindowShortcut);
        QObject::connect(key, &QShortcut::activated, &menu, [&menu, area] {
            if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
                const QPoint at = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
                QContextMenuEvent event(QContextMenuEvent::Keyboard, at, field->mapToGlobal(at));
                QApplication::sendEvent(field, &event);
                return;
            }
            // Opened from the keyboard, the menu stands on its first item
            // (read at once by a screen reader; Return runs it).
            QMenu* opened = menu.OpenMenu(area->mapToGlobal(area->rect().center()));
            if (!opened->actions().isEmpty())
                opened->setActiveAction(opened->actions().constFirst());
        });
    }
}

// The shortcut works wherever the focus is in the window; the action is the
// command of the figure menu's or the zoom's, so the menu shows the keys.
// `keys` are key combinations as their combined numbers.
template <class Owner, QAction* (Owner::*action)() const, int... keys>
void ShortcutRunsCommand(TForm1& form, Owner& owner)
{
    QAction* a = (owner.*action)();
    a->setShortcuts({QKeySequence(QKeyCombination::fromCombined(keys))...});
    a->setShortcutContext(Qt::WindowShortcut);
    form.addAction(a);
}

template <QAction* (FigureMenu::*action)() const, int... keys>
constexpr auto MenuShortcut = &ShortcutRunsCommand<FigureMenu, action, keys...>;
template <QAction* (WindowZoom::*action)() const, int... keys>
constexpr auto ZoomShortcut = &ShortcutRunsCommand<WindowZoom, action, keys...>;

const AddOnBinding kAddOnBindings[] = {
    {"Edit1", "Return", "Button1 clicked", &ReturnClicksCalculate<&TForm1::Edit1>, nullptr},
    {"Edit2", "Return", "Button1 clicked", &ReturnClicksCalculate<&TForm1::Edit2>, nullptr},
    {"PaintBox1", "right button", "figure menu at the pointer", nullptr, &RightButtonOpensMenu},
    {kWindowName, "Menu key, Shift+F10", "a field's edit menu in a field, else the figure menu",
     nullptr, &MenuKeyOpensMenu},
    {kWindowName, "Ctrl+Shift+C", "figure copied",
     nullptr, MenuShortcut<&FigureMenu::CopyAction, (Qt::CTRL | Qt::SHIFT | Qt::Key_C).toCombined()>},
    {kWindowName, "Ctrl+S", "figure saved as...",
     nullptr, MenuShortcut<&FigureMenu::SaveAction, (Qt::CTRL | Qt::Key_S).toCombined()>},
    {kWindowName, "Ctrl+P", "figure printed",
     nullptr, MenuShortcut<&FigureMenu::PrintAction, (Qt::CTRL | Qt::Key_P).toCombined()>},
    // Ctrl+Plus also as Ctrl+= (the plus sign's key without Shift on many
    // keyboards); the keypad's keys match these as well.
    {kWindowName, "Ctrl+Plus, Ctrl+=", "window zoomed in a step", nullptr, nullptr,
     ZoomShortcut<&WindowZoom::ZoomInAction, (Qt::CTRL | Qt::Key_Plus).toCombined(),
                  (Qt::CTRL | Qt::Key_Equal).toCombined()>},
    {kWindowName, "Ctrl+Minus", "window zoomed out a step", nullptr, nullptr,
     ZoomShortcut<&WindowZoom::ZoomOutAction, (Qt::CTRL | Qt::Key_Minus).toCombined()>},
    {kWindowName, "Ctrl+0", "window at its actual size", nullptr, nullptr,
     ZoomShortcut<&WindowZoom::ActualSizeAction, (Qt::CTRL | Qt::Key_0).toCombined()>},
};

} // namespace

std::span<const EventBinding> EventBindings()
{
    return kEventBindings;
}

void BindFormAddOns(TForm1& form)
{
    for (const AddOnBinding& row : kAddOnBindings)
        if (row.bindToForm)
            row.bindToForm(form);
}

void BindMenuAddOns(TForm1& form, FigureMenu& menu)
{
    for (const AddOnBinding& row : kAddOnBindings)
        if (row.bindToMenu)
            row.bindToMenu(form, menu);
}

void BindZoomAddOns(TForm1& form, WindowZoom& zoom)
{
    for (const AddOnBinding& row : kAddOnBindings)
        if (row.bindToZoom)
            row.bindToZoom(form, zoom);
}

} // namespace rz::layout
