#include "platform/gui/WindowActivation.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <xcb/xcb.h>

namespace Orvinel::SolvaneApp::Platform::WindowActivation {
namespace {

/// Qt's plug-ins hand out their functions under a type that none of them has.
template <typename Function, typename Given>
Function Cast(Given given)
{
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(given));
}

/// A message of the freedesktop startup-notification protocol to the root window, in pieces of 20 bytes: the first
/// in a `_NET_STARTUP_INFO_BEGIN`, the others in `_NET_STARTUP_INFO`, the last ending with a zero.
void SendStartupMessage(const QWindow& window, const QByteArray& text)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    const xcb_screen_t* screen = connection ? xcb_setup_roots_iterator(xcb_get_setup(connection)).data : nullptr;
    if (!screen)
        return;
    const auto atom = [&](const char* name) {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, std::strlen(name), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : XCB_ATOM_NONE;
        std::free(reply);
        return found;
    };
    const xcb_atom_t begin = atom("_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t next = atom("_NET_STARTUP_INFO");

    const QByteArray message = text + '\0';
    for (qsizetype offset = 0; offset < message.size(); offset += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = window.winId();
        event.type = offset == 0 ? begin : next;
        std::memcpy(event.data.data8, message.constData() + offset, std::min<qsizetype>(20, message.size() - offset));
        xcb_send_event(connection, false, screen->root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));
    }
    xcb_flush(connection);
}

/// Gives Qt's X11 plug-in the time at which the user asked, which it sends with `_NET_ACTIVE_WINDOW` and sets as
/// the window's `_NET_WM_USER_TIME`: a window manager that prevents the stealing of focus compares it with the last
/// input to another window. A window that is not shown yet takes the id, and ends the notification as it is mapped.
void PrepareX11(QWindow& window, const QString& startupId)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!native)
        return;
    if (const quint32 time = UserTimeOf(startupId); time != 0) {
        using SetTime = void (*)(QScreen*, quint32);
        for (const char* function : {"setappusertime", "setapptime"}) {
            if (auto set = Cast<SetTime>(native->nativeResourceFunctionForScreen(function)))
                set(window.screen(), time);
        }
    }
    if (!window.isVisible()) {
        using SetStartupId = void (*)(const char*);
        if (auto set = Cast<SetStartupId>(native->nativeResourceFunctionForIntegration("setstartupid")))
            set(startupId.toUtf8().constData());
    }
}

} // namespace

quint32 UserTimeOf(const QString& startupId)
{
    const qsizetype at = startupId.lastIndexOf("_TIME");
    return at < 0 ? 0 : startupId.mid(at + 5).toUInt();
}

void Activate(QWindow& window, const QString& token)
{
    const QString platform = QGuiApplication::platformName();
    const bool wasVisible = window.isVisible();
    // Qt's Wayland plug-in takes it from there, but only where it asks the compositor for the focus. What it leaves
    // must not reach the programs that the window starts later.
    const auto forgetToken = qScopeGuard([] { qunsetenv("XDG_ACTIVATION_TOKEN"); });
    if (!token.isEmpty() && platform.startsWith("wayland"))
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    else if (!token.isEmpty() && platform == "xcb")
        PrepareX11(window, token);

    window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.setVisible(true);
    if (!wasVisible)
        return;
    window.raise();
    window.requestActivate();
    if (!token.isEmpty() && platform == "xcb")
        SendStartupMessage(window, "remove: ID=" + token.toUtf8());
}

} // namespace Orvinel::SolvaneApp::Platform::WindowActivation
