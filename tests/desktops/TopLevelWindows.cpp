/*
 * Lists the top-level windows of a desktop as readable lines. OnX11() asks the X server through
 * X11Screen, walks the root's viewable children from the lowest up, finds the managed client
 * inside each, and sorts the lines into the desktop's own windows and the others by window type.
 * OnSway() needs no connection: it walks a JSON tree it is given and fills only the others.
 */
#include "tests/desktops/TopLevelWindows.h"

#include "tests/support/Testing.h"

#include <QJsonArray>
#include <QRect>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <span>

namespace Orvinel::SolvaneApp::Testing::TopLevelWindows {
namespace {

// XCB allocates its replies with malloc, so they need free() rather than delete.
struct Free {
    void operator()(void* reply) const { std::free(reply); }
};

// Stays empty when a request fails, which the callers test before they read the reply.
template <typename T>
using Reply = std::unique_ptr<T, Free>;

/// One connection to the X server, for one look at its windows. A window may go while it looks: it then has no reply.
class X11Screen {
public:
    X11Screen()
        : m_connection(xcb_connect(nullptr, &m_screenNumber))
    {
        // xcb_connect() reports failure through the connection's error state and not by a null
        // pointer.
        if (xcb_connection_has_error(m_connection))
            throw Exception("Cannot connect to the X server of " + qEnvironmentVariable("DISPLAY"));
        // The iterator can only step forward, so it is advanced once for each screen before the
        // one that DISPLAY names.
        auto screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int index = 0; index < m_screenNumber; ++index)
            xcb_screen_next(&screens);
        m_root = screens.data->root;
    }

    ~X11Screen() { xcb_disconnect(m_connection); }
    // A copy would disconnect the same connection a second time.
    X11Screen(const X11Screen&) = delete;
    X11Screen& operator=(const X11Screen&) = delete;

    xcb_window_t Root() const { return m_root; }

    xcb_atom_t Atom(const char* name) const
    {
        // Passing false makes the server create an atom it doesn't know yet, so a name that no
        // program has used still gets one. XCB_ATOM_NONE is left for a failed request.
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, false, std::strlen(name), name), nullptr));
        return reply ? reply->atom : XCB_ATOM_NONE;
    }

    /// Lowest first.
    std::vector<xcb_window_t> Children(xcb_window_t window) const
    {
        const Reply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr));
        if (!tree)
            return {};
        // The span points into the reply, so the windows are copied out before the reply is freed
        // on return.
        const std::span children(xcb_query_tree_children(tree.get()), xcb_query_tree_children_length(tree.get()));
        return {children.begin(), children.end()};
    }

    bool IsViewable(xcb_window_t window) const
    {
        const Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
        // Viewable means that the window and all its ancestors are mapped. A window that is mapped
        // inside an unmapped parent doesn't count.
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    // The position is relative to the window's parent, so it is a place on the screen only for
    // children of the root. Empty if the window has gone.
    std::optional<QRect> Geometry(xcb_window_t window) const
    {
        const Reply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
        if (!geometry)
            return std::nullopt;
        return QRect(geometry->x, geometry->y, geometry->width, geometry->height);
    }

    /// The property's value, whatever its type; empty when the window has none.
    QByteArray Property(xcb_window_t window, xcb_atom_t property) const
    {
        // The length is counted in units of four bytes, so up to 16,384 bytes are read and a
        // longer value is cut off there.
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, false, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
            nullptr));
        if (!reply || reply->type == XCB_ATOM_NONE)
            return {};
        return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                          xcb_get_property_value_length(reply.get()));
    }

    bool HasProperty(xcb_window_t window, xcb_atom_t property) const
    {
        // Asking for a length of zero brings back the type without any of the value, which is
        // enough to tell whether the property exists.
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, false, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
            nullptr));
        return reply && reply->type != XCB_ATOM_NONE;
    }

private:
    // Must stay declared before the connection: members are initialised in this order, and
    // xcb_connect() writes the screen number here. The other way round, the initialiser would set
    // it back to 0.
    int m_screenNumber = 0;
    xcb_connection_t* const m_connection;
    xcb_window_t m_root = XCB_WINDOW_NONE;
};

/// The window that a window manager manages in the frame, which it marks with `WM_STATE`; without a window manager,
/// and for its own windows, the window itself.
xcb_window_t Client(const X11Screen& screen, xcb_window_t window, xcb_atom_t state)
{
    // Searches depth first and tests a window before its children, so the outermost marked window
    // on a branch wins. The lambda takes itself as a parameter because it can't name itself while
    // its type is being deduced.
    const auto find = [&](const auto& self, xcb_window_t parent) -> std::optional<xcb_window_t> {
        if (screen.HasProperty(parent, state))
            return parent;
        for (const xcb_window_t child : screen.Children(parent)) {
            if (const auto client = self(self, child))
                return client;
        }
        return std::nullopt;
    };
    // Nothing below the window carries the mark, or the window went during the search, so the
    // window stands for itself.
    return find(find, window).value_or(window);
}

QString Hex(xcb_window_t window)
{
    return "0x" + QString::number(window, 16);
}

} // namespace

Count OnX11()
{
    const X11Screen screen;
    const xcb_atom_t state = screen.Atom("WM_STATE");
    const xcb_atom_t type = screen.Atom("_NET_WM_WINDOW_TYPE");
    // A notification counts: none of the desktops tried shows one of its own at a change.
    const xcb_atom_t desktopsOwn[] = {screen.Atom("_NET_WM_WINDOW_TYPE_DESKTOP"),
                                      screen.Atom("_NET_WM_WINDOW_TYPE_DOCK")};
    const xcb_atom_t name = screen.Atom("_NET_WM_NAME");

    Count count;
    for (const xcb_window_t window : screen.Children(screen.Root())) {
        if (!screen.IsViewable(window))
            continue;
        // Type, class and title are read from the client, but viewability and geometry from the
        // outer window, which is the one placed on the root.
        const xcb_window_t client = Client(screen, window, state);
        const QByteArray types = screen.Property(client, type);
        // Views the bytes as 32-bit atoms, so 8 bytes make two types. The span points into the
        // byte array, which must outlive it.
        const std::span atoms(reinterpret_cast<const xcb_atom_t*>(types.data()), types.size() / sizeof(xcb_atom_t));
        // A window may list several types; one match is enough to make it the desktop's own.
        const bool isDesktopsOwn = std::ranges::find_first_of(atoms, desktopsOwn) != atoms.end();
        const auto geometry = screen.Geometry(window);
        // The window went after the check for viewability, so it is left out.
        if (!geometry)
            continue;
        // WM_CLASS holds the instance and then the class, each ended by a zero.
        const QString windowClass = QString::fromUtf8(screen.Property(client, XCB_ATOM_WM_CLASS).split('\0').value(1));
        QByteArray title = screen.Property(client, name);
        // Falls back to the older property for clients that set no _NET_WM_NAME.
        if (title.isEmpty())
            title = screen.Property(client, XCB_ATOM_WM_NAME);
        (isDesktopsOwn ? count.DesktopsOwn : count.Others)
            << Format("{0}{1} {2} \"{3}\" {4}x{5}+{6}+{7}", Hex(client),
                      client == window ? QString() : " in the frame " + Hex(window), windowClass,
                      QString::fromUtf8(title), geometry->width(), geometry->height(), geometry->x(), geometry->y());
    }
    return count;
}

Count OnSway(const QJsonObject& tree)
{
    Count count;
    // Only nodes with a process id become lines; the others merely pass on what lies below them. A
    // node without one that holds a tiled and a floating window gives two lines, the tiled one
    // first.
    if (tree.contains("pid")) {
        count.Others << Format("{0} {1} \"{2}\"", tree["id"].toInteger(), tree["app_id"].toString(),
                               tree["name"].toString());
    }
    for (const char* children : {"nodes", "floating_nodes"}) {
        // A missing key reads as an empty array, which ends the recursion at the leaves.
        for (const QJsonValue child : tree[children].toArray())
            count.Others << OnSway(child.toObject()).Others;
    }
    return count;
}

} // namespace Orvinel::SolvaneApp::Testing::TopLevelWindows
