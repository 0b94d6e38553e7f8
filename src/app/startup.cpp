#include "startup.h"

#include "tform1.h"
#include "errors/errors.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <vector>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace rz {

namespace {

bool UsesXcb()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform == nullptr || *platform == '\0')
        return true;
    // "xcb", "xcb:option", or a list "wayland;xcb" whose first entry counts.
    return std::strncmp(platform, "xcb", 3) == 0 &&
           (platform[3] == '\0' || platform[3] == ':' || platform[3] == ';');
}

Q_LOGGING_CATEGORY(lcStartup, "rz.startup", QtWarningMsg)

} // namespace

bool DisplayAvailable(std::string& why)
{
    if (!UsesXcb())
        return true;
    const char* display = std::getenv("DISPLAY");
    if (display != nullptr && *display != '\0')
        return true;
    why = "rechtwinkliges-zuvazaz: no display (DISPLAY is not set); to run it on a virtual "
          "display: xvfb-run -a rechtwinkliges-zuvazaz";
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
        const char* display = std::getenv("DISPLAY");
        std::string line = "cannot open the display ";
        line += display != nullptr ? display : "";
        // What the platform layer said first, on the same line.
        for (const HeldMessage& m : *heldMessages) {
            if (!m.category.startsWith("qt.qpa"))
                continue;
            line += " (" + m.text.simplified().toLocal8Bit().toStdString() + ")";
            break;
        }
        line += "; to run it on a virtual display: xvfb-run -a rechtwinkliges-zuvazaz";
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

QPoint CentredPosition(const QRect& desktop, const QSize& frame)
{
    const int left = std::max(0, (desktop.width() - frame.width()) / 2);
    const int top = std::max(0, (desktop.height() - frame.height()) / 2);
    return desktop.topLeft() + QPoint(left, top);
}

void CentreOnDesktop(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    // For a window, move() places the frame's top-left corner.
    window.move(CentredPosition(screen->virtualGeometry(), window.frameGeometry().size()));
}

void ForbidFrameResizing(QWidget& window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr)
        return;
    xcb_connection_t* connection = x11->connection();
    static const char kName[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
    if (atom == nullptr)
        return;
    // flags: functions and decorations given; functions: move, minimize,
    // maximize, close (no resize); decorations: border, title, menu,
    // minimize, maximize (no resize handles).
    enum : std::uint32_t {
        kHintsFunctions = 1, kHintsDecorations = 2,
        kFuncMove = 4, kFuncMinimize = 8, kFuncMaximize = 16, kFuncClose = 32,
        kDecorBorder = 2, kDecorTitle = 8, kDecorMenu = 16, kDecorMinimize = 32, kDecorMaximize = 64,
    };
    const std::uint32_t hints[5] = {
        kHintsFunctions | kHintsDecorations,
        kFuncMove | kFuncMinimize | kFuncMaximize | kFuncClose,
        kDecorBorder | kDecorTitle | kDecorMenu | kDecorMinimize | kDecorMaximize,
        0, 0,
    };
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom->atom, atom->atom, 32, 5, hints);
    xcb_flush(connection);
    std::free(atom);
}

void ReportStartupTime(TForm1& form)
{
    if (!lcStartup().isInfoEnabled())
        return;
    QObject::connect(&form, &TForm1::FirstFigureOnScreen, &form, [] {
        const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::system_clock::now().time_since_epoch());
        qCInfo(lcStartup).noquote() << "first figure on screen at"
                                    << QString::number(static_cast<qint64>(now.count()));
    });
}

namespace {

// Before the first showing the window manager's frame is not known, so the
// window is centred by its client size; when it is first activated, the frame
// is there, and the window is centred once more by its outer size. A user
// who moved it in between keeps it where it is.
class CentreByFrame final : public QObject {
public:
    explicit CentreByFrame(QWidget& window) : QObject(&window), window_(window), placed_(window.pos())
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate) {
            if (window_.frameGeometry().size() != window_.size() && window_.pos() == placed_ &&
                window_.windowState() == Qt::WindowNoState)
                CentreOnDesktop(window_);
            window_.removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
    QPoint placed_;
};

} // namespace

void ShowMainWindow(QWidget& window)
{
    window.winId();  // the native window, so the frame rules are set before it is mapped
    ForbidFrameResizing(window);
    CentreOnDesktop(window);
    new CentreByFrame(window);
    window.show();
    // Qt may set its own Motif hints while showing; ours win.
    ForbidFrameResizing(window);
    window.activateWindow();
}

} // namespace rz
