// SPDX-License-Identifier: GPL-3.0-or-later
// The start on Linux and other Unix systems: whether an X display or a
// Wayland compositor is there before Qt starts, the failure to open it, and
// the frame rules and the frame's extents, which ask the X11 window manager
// (on Wayland and Qt's other platforms x11_frame.* answers "unknown").
#include "desktop/startup.h"

#include "desktop/desktop_platform.h"
#include "desktop/x11_frame.h"
#include "language/language.h"
#include "language/translations.h"
#include "errors/errors.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <vector>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace rz {

namespace {

std::string Tr(Language language, const char* source)
{
    return TranslateUtf8(language, "Startup", source);
}

// How to run the program on a virtual display, in `language`.
std::string VirtualDisplayHint(Language language)
{
    //: %1: the command
    return Translate(language, "Startup", QT_TRANSLATE_NOOP("Startup", "to run it on a virtual display: %1"))
        .arg(QStringLiteral("xvfb-run -a ") + QString::fromLatin1(kProgramName))
        .toStdString();
}

} // namespace

namespace {

bool Named(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// A Wayland compositor to connect to: the one WAYLAND_DISPLAY names, or the
// default socket wayland-0 in the runtime directory.
bool WaylandDisplayNamed()
{
    if (Named("WAYLAND_DISPLAY"))
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0')
        return false;
    const std::string socket = std::string(runtime) + "/wayland-0";
    return access(socket.c_str(), F_OK) == 0;
}

} // namespace

std::vector<std::string> QtPlatformCandidates()
{
    std::string list;
    if (Named("QT_QPA_PLATFORM")) {
        list = std::getenv("QT_QPA_PLATFORM");
    } else {
        // The build's default, xcb, after the platform the session names.
        const char* session = std::getenv("XDG_SESSION_TYPE");
        list = session != nullptr && std::strcmp(session, "wayland") == 0 ? "wayland;xcb" : "xcb";
    }
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        std::string entry = list.substr(start, end - start);
        entry = entry.substr(0, entry.find(':'));  // "xcb:option"
        if (!entry.empty())
            names.push_back(entry);
        start = end + 1;
    }
    return names;
}

bool DisplayAvailable(std::string& why)
{
    for (const std::string& platform : QtPlatformCandidates()) {
        if (platform == "xcb") {
            if (Named("DISPLAY"))
                return true;
        } else if (platform.rfind("wayland", 0) == 0) {
            if (WaylandDisplayNamed())
                return true;
        } else {
            return true;  // offscreen, vnc, eglfs...: taken on trust
        }
    }
    // Qt would try X11 only, and no X display is named, but a Wayland
    // compositor is there (a session started without XDG_SESSION_TYPE):
    // Qt runs natively on it.
    if (!Named("QT_QPA_PLATFORM") && WaylandDisplayNamed()) {
        qputenv("QT_QPA_PLATFORM", "wayland");
        return true;
    }
    const Language language = MessageLanguage();
    //: nothing names a display
    why = Tr(language, QT_TRANSLATE_NOOP("Startup", "no display (DISPLAY is not set)")) + "; " +
          VirtualDisplayHint(language);
    return false;
}

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage>* heldMessages = nullptr;

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Qt found no display it could open: it would abort now.
        const bool wayland = std::getenv("QT_QPA_PLATFORM") != nullptr &&
                             std::strncmp(std::getenv("QT_QPA_PLATFORM"), "wayland", 7) == 0;
        const char* display = std::getenv(wayland ? "WAYLAND_DISPLAY" : "DISPLAY");
        const Language language = MessageLanguage();
        const QString shown = QString::fromLocal8Bit(display != nullptr ? display : "");
        //: %1: the Wayland display
        const char* waylandText = QT_TRANSLATE_NOOP("Startup", "cannot open the Wayland display %1");
        //: %1: the X display
        const char* xText = QT_TRANSLATE_NOOP("Startup", "cannot open the display %1");
        std::string line = Translate(language, "Startup", wayland ? waylandText : xText).arg(shown).toStdString();
        // What the platform layer said first, on the same line.
        for (const HeldMessage& m : *heldMessages) {
            if (!m.category.startsWith("qt.qpa"))
                continue;
            line += " (" + m.text.simplified().toLocal8Bit().toStdString() + ")";
            break;
        }
        line += "; " + VirtualDisplayHint(language);
        EndAtStartup(line);
    }
    heldMessages->push_back({type, QByteArray(context.category ? context.category : ""), text});
}

} // namespace

DisplayFailureGuard::DisplayFailureGuard()
{
    heldMessages = new std::vector<HeldMessage>;
    previousHandler = qInstallMessageHandler(HoldOrFail);
}

DisplayFailureGuard::~DisplayFailureGuard()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& m : *heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        if (previousHandler != nullptr)
            previousHandler(m.type, context, m.text);
        else
            qt_message_output(m.type, context, m.text);
    }
    delete heldMessages;
    heldMessages = nullptr;
}

bool SystemPrintDialog()
{
    return false;
}

namespace {

// The window manager may place the window elsewhere than asked, or give it
// another frame than it announced: at the first activation, when the frame
// is known for certain, the window is centred by its outer size once more if
// it is not where it belongs. This is the one place where the user may see
// the window move; managers that answer the frame request before mapping and
// honour the position asked for never get here.
class CentreByFrame final : public QObject {
public:
    CentreByFrame(QWidget& window, QPoint target, bool keepResizing)
        : QObject(&window), window_(window), target_(target), keepResizing_(keepResizing)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate) {
            window_.removeEventFilter(this);
            // A manager unknown to take maximize away with resizing that has
            // done so gets the resize function back: being able to maximize
            // matters more than a fixed frame. The window stays where it is.
            if (!keepResizing_ && x11::ActionAllowed(window_, "_NET_WM_ACTION_MAXIMIZE_HORZ") == false)
                desktop::ForbidFrameResizing(window_, true);
            if (window_.windowState() == Qt::WindowNoState) {
                if (const auto extents = x11::FrameExtents(window_)) {
                    const QRect client = window_.geometry();
                    const QPoint frame = client.topLeft() - QPoint(extents->left(), extents->top());
                    const QPoint wanted =
                        CentredPosition(VirtualDesktop(window_), client.size().grownBy(*extents));
                    if (frame != wanted || frame != target_)
                        window_.move(wanted);
                }
            }
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
    QPoint target_;
    bool keepResizing_;
};

} // namespace

namespace desktop {

bool ManagerTiesMaximizeToResizing()
{
    return x11::ManagerName() == "openbox";
}

void ForbidFrameResizing(QWidget& window, bool keepResizing)
{
    using H = x11::MotifHints;
    H hints;
    hints.flags = H::kFunctions | H::kDecorations;
    hints.functions = H::kFuncMove | H::kFuncMinimize | H::kFuncMaximize | H::kFuncClose;
    hints.decorations =
        H::kDecorBorder | H::kDecorTitle | H::kDecorMenu | H::kDecorMinimize | H::kDecorMaximize;
    if (keepResizing) {
        hints.functions |= H::kFuncResize;
        hints.decorations |= H::kDecorResizeHandles;
    }
    x11::SetMotifHints(window, hints);
}

QMargins FrameBeforeMapping(const QWidget& window)
{
    return x11::RequestFrameExtents(window, std::chrono::milliseconds(300)).value_or(QMargins());
}

QRect OuterFrame(const QWidget& window)
{
    return window.geometry().marginsAdded(x11::FrameExtents(window).value_or(QMargins()));
}

void FollowFirstShowing(QWidget& window, QPoint framePlace, bool keepResizing)
{
    new CentreByFrame(window, framePlace, keepResizing);
}

} // namespace desktop

} // namespace rz
