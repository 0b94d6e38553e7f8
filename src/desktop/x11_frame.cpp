// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/x11_frame.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace rz::x11 {

namespace {

// Asks the X server, over Qt's own connection, what the window manager supports and which frame it
// gives a window, and writes the window's Motif hints. The exported functions take the connection
// from one helper and give an empty, false or unknown answer when it is null. Queries go through
// helpers that intern an atom and fetch a property, each blocking for the server's reply. Replies
// are allocated with malloc by xcb, so this deleter releases them with free. No state is kept
// between calls, so each call sees the manager that is running now.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

// Borrowed from Qt, which owns the connection: callers must not disconnect it. Null on any
// platform other than xcb.
xcb_connection_t* Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The 0 for only_if_exists makes the server create an unknown name, so XCB_ATOM_NONE here means
// that the request failed.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// Takes the first screen the server lists; the setup data belongs to the connection and is not
// freed.
xcb_window_t Root(xcb_connection_t* connection)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    return screen != nullptr ? screen->root : static_cast<xcb_window_t>(XCB_WINDOW_NONE);
}

// `length` counts 32-bit units, not bytes: 4 asks for up to 16 bytes. A property that is not set
// still gives a reply, with a value of length 0, so callers test the length or type as well as
// null.
Reply<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                         xcb_atom_t property, xcb_atom_t type, std::uint32_t length)
{
    return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, length), nullptr));
}

// The window of `_NET_SUPPORTING_WM_CHECK` on the root, if it names itself
// as well (a manager that has ended leaves a stale id behind).
xcb_window_t ManagerCheckWindow(xcb_connection_t* connection)
{
    const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const auto onRoot = Property(connection, Root(connection), check, XCB_ATOM_WINDOW, 1);
    if (onRoot == nullptr || xcb_get_property_value_length(onRoot.get()) != 4)
        return XCB_WINDOW_NONE;
    const xcb_window_t child = *static_cast<const xcb_window_t*>(xcb_get_property_value(onRoot.get()));
    // If the manager's window is gone, the server answers with an error and the reply is null,
    // which counts as no manager.
    const auto onChild = Property(connection, child, check, XCB_ATOM_WINDOW, 1);
    if (onChild == nullptr || xcb_get_property_value_length(onChild.get()) != 4 ||
        *static_cast<const xcb_window_t*>(xcb_get_property_value(onChild.get())) != child)
        return XCB_WINDOW_NONE;
    return child;
}

// winId() creates the native window if there is none yet.
xcb_window_t Id(const QWidget& window)
{
    return static_cast<xcb_window_t>(window.winId());
}

} // namespace

bool ManagerAnswersFrameRequests()
{
    xcb_connection_t* connection = Connection();
    if (connection == nullptr || ManagerCheckWindow(connection) == XCB_WINDOW_NONE)
        return false;
    const xcb_atom_t wanted = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const auto supported =
        Property(connection, Root(connection), Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    if (supported == nullptr)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    // The length is in bytes and an atom takes 4, so 240 bytes are 60 atoms.
    const int count = xcb_get_property_value_length(supported.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == wanted)
            return true;
    }
    return false;
}

std::optional<QMargins> FrameExtents(const QWidget& window)
{
    xcb_connection_t* connection = Connection();
    if (connection == nullptr)
        return std::nullopt;
    const auto reply =
        Property(connection, Id(window), Atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 4);
    if (reply == nullptr || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    // left, right, top, bottom
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The property has right before top, QMargins top before right: values 5, 6, 30, 7 become left
    // 5, top 30, right 6, bottom 7.
    return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                    static_cast<int>(v[3]));
}

// Blocks the calling thread while it polls. An extents property already on the window is returned
// at once, even if it predates this request.
std::optional<QMargins> RequestFrameExtents(const QWidget& window, std::chrono::milliseconds timeout)
{
    if (!ManagerAnswersFrameRequests())
        return std::nullopt;
    xcb_connection_t* connection = Connection();
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = Id(window);
    message.type = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    // The message goes to the root window with the substructure masks, which is where a window
    // manager listens; its window field says which window is meant.
    xcb_send_event(connection, 0, Root(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    // The answer is a property on the window; Qt's event reader owns the
    // event queue, so the property is asked for until it is there.
    const auto until = std::chrono::steady_clock::now() + timeout;
    // The property is read before the clock, so even a timeout of 0 gets one try.
    for (;;) {
        if (const auto extents = FrameExtents(window))
            return extents;
        if (std::chrono::steady_clock::now() >= until)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void SetMotifHints(const QWidget& window, const MotifHints& hints)
{
    xcb_connection_t* connection = Connection();
    if (connection == nullptr)
        return;
    const xcb_atom_t atom = Atom(connection, "_MOTIF_WM_HINTS");
    if (atom == XCB_ATOM_NONE)
        return;
    // Five 32-bit fields, replaced as a whole: the last two, input mode and status, stay 0.
    const std::uint32_t data[5] = {hints.flags, hints.functions, hints.decorations, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, Id(window), atom, atom, 32, 5, data);
    xcb_flush(connection);
}

std::optional<bool> ActionAllowed(const QWidget& window, const char* action)
{
    xcb_connection_t* connection = Connection();
    if (connection == nullptr)
        return std::nullopt;
    const auto reply = Property(connection, Id(window), Atom(connection, "_NET_WM_ALLOWED_ACTIONS"),
                                XCB_ATOM_ATOM, 256);
    // A list that was never written has no type and is unknown; an empty list of atoms goes on and
    // yields false. ForbidFrameResizing is called again at activation only on a definite false.
    if (reply == nullptr || reply->type != XCB_ATOM_ATOM)
        return std::nullopt;
    const xcb_atom_t wanted = Atom(connection, action);
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, wanted) != atoms + count;
}

QByteArray ManagerName()
{
    xcb_connection_t* connection = Connection();
    if (connection == nullptr)
        return {};
    const xcb_window_t check = ManagerCheckWindow(connection);
    if (check == XCB_WINDOW_NONE)
        return {};
    const auto name = Property(connection, check, Atom(connection, "_NET_WM_NAME"),
                               Atom(connection, "UTF8_STRING"), 256);
    if (name == nullptr)
        return {};
    // The value has no terminating zero, so its length is passed along. Lower case lets
    // ManagerTiesMaximizeToResizing compare with "openbox" however the manager spells it.
    return QByteArray(static_cast<const char*>(xcb_get_property_value(name.get())),
                      xcb_get_property_value_length(name.get()))
        .toLower();
}

} // namespace rz::x11
