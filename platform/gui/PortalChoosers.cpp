#include "platform/gui/PortalChoosers.h"

#include "platform/base/Async.h"
#include "platform/base/Text.h"
#include "platform/gui/WindowHandle.h"
#include "platform/storage/XdgFolders.h"
#include "platform/system/BusReply.h"
#include "platform/system/TextCatalogue.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QFileInfo>
#include <QUrl>

namespace Orvinel::SolvaneApp::Platform {
namespace {

const char Portal[] = "org.freedesktop.portal.Desktop";
const char PortalPath[] = "/org/freedesktop/portal/desktop";
const char FileChooser[] = "org.freedesktop.portal.FileChooser";
const char RequestInterface[] = "org.freedesktop.portal.Request";

/// The portal's answers to a request.
enum Response : unsigned { Chosen = 0, Cancelled = 1, Failed = 2 };

/// A pattern of the chooser's type filter: `(us)`, where 0 means a glob and 1 a MIME type.
struct FilePattern {
    unsigned Kind = 0;
    QString Pattern;
};

/// `(sa(us))`: the name that the user sees, and its patterns.
struct FileFilter {
    QString Name;
    QList<FilePattern> Patterns;
};

QDBusArgument& operator<<(QDBusArgument& argument, const FilePattern& pattern)
{
    argument.beginStructure();
    argument << pattern.Kind << pattern.Pattern;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, FilePattern& pattern)
{
    argument.beginStructure();
    argument >> pattern.Kind >> pattern.Pattern;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const FileFilter& filter)
{
    argument.beginStructure();
    argument << filter.Name << filter.Patterns;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, FileFilter& filter)
{
    argument.beginStructure();
    argument >> filter.Name >> filter.Patterns;
    argument.endStructure();
    return argument;
}

} // namespace
} // namespace Orvinel::SolvaneApp::Platform

Q_DECLARE_METATYPE(Orvinel::SolvaneApp::Platform::FilePattern)
Q_DECLARE_METATYPE(Orvinel::SolvaneApp::Platform::FileFilter)

namespace Orvinel::SolvaneApp::Platform {
namespace {

FileFilter Filter(const QString& name, const QStringList& extensions)
{
    // Globs mind the case in GTK's chooser, and cameras write ".JPG".
    FileFilter filter{.Name = name, .Patterns = {}};
    for (const QString& extension : extensions) {
        filter.Patterns.append({.Kind = 0, .Pattern = '*' + extension.toLower()});
        filter.Patterns.append({.Kind = 0, .Pattern = '*' + extension.toUpper()});
    }
    return filter;
}

/// The portal takes a path as bytes that end with a zero.
QByteArray PathBytes(const QString& path)
{
    return QFile::encodeName(path) + '\0';
}

/// Version 3 of the chooser starts only a save there; later ones open there too.
QString StartFolder()
{
    const Folder pictures = XdgFolders::Pictures();
    return pictures.Exists() ? pictures.Path() : QDir::homePath();
}

struct Answer {
    unsigned Response = Failed;
    QVariantMap Results;
    QString Failure;
};

/// One request to the portal, heard from before it is made: a quick portal may answer before its reply has arrived.
class PortalRequest : public QObject {
    Q_OBJECT

public:
    PortalRequest(QDBusConnection bus, QString path, QPointer<QWindow> owner)
        : m_bus(std::move(bus))
        , m_watcher(Portal, m_bus, QDBusServiceWatcher::WatchForUnregistration)
    {
        Follow(std::move(path));
        connect(&m_watcher, &QDBusServiceWatcher::serviceUnregistered, this,
                [this] { Answered.Complete({.Failure = "The desktop's file chooser left the session bus."}); });
        if (owner)
            connect(owner, &QWindow::visibleChanged, this, [this](bool visible) {
                if (!visible)
                    Abandon();
            });
    }

    ~PortalRequest() override { Unfollow(); }

    /// An older portal names its request on its own.
    void Follow(QString path)
    {
        Unfollow();
        m_path = std::move(path);
        m_bus.connect(Portal, m_path, RequestInterface, "Response", this, SLOT(OnResponse(uint, QVariantMap)));
    }

    /// Closes the chooser when the window that it belongs to goes away.
    void Abandon()
    {
        if (Answered.IsComplete())
            return;
        m_bus.asyncCall(QDBusMessage::createMethodCall(Portal, m_path, RequestInterface, "Close"));
        Answered.Complete({.Response = Cancelled});
    }

    const QString& Path() const { return m_path; }

    const Completion<Answer> Answered;

private Q_SLOTS:
    void OnResponse(uint response, const QVariantMap& results)
    {
        Answered.Complete({.Response = response, .Results = results});
    }

private:
    void Unfollow()
    {
        if (!m_path.isEmpty())
            m_bus.disconnect(Portal, m_path, RequestInterface, "Response", this, SLOT(OnResponse(uint, QVariantMap)));
    }

    QDBusConnection m_bus;
    QDBusServiceWatcher m_watcher;
    QString m_path;
};

/// Gives the chosen paths, or none when the user cancelled.
QCoro::Task<std::optional<QStringList>> ChooseAsync(QString method, QString title, QVariantMap options,
                                                    QPointer<QWindow> owner)
{
    static int requests = 0;
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString token = Format("solvane{0}", ++requests);
    const QString sender = bus.baseService().mid(1).replace('.', '_');
    PortalRequest request(bus, Format("{0}/request/{1}/{2}", PortalPath, sender, token), owner);

    options.insert("handle_token", token);
    options.insert("modal", true);
    // Tells the portal which window the chooser belongs to, so that it opens over it and keeps it modal. A Wayland
    // handle holds only while it lives, so it stays until the chooser has closed.
    const WindowHandle parent(owner);
    auto call = QDBusMessage::createMethodCall(Portal, PortalPath, FileChooser, method);
    call << parent.Text() << title << options;
    const QDBusMessage reply = co_await ReplyAsync(bus.asyncCall(call));
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw Exception("The desktop's file chooser failed: " + reply.errorMessage());
    if (const QString path = reply.arguments().value(0).value<QDBusObjectPath>().path(); path != request.Path())
        request.Follow(path);

    const Answer answer = co_await request.Answered.WaitAsync();
    // GTK's chooser answers Escape, and its window closed, as "ended some other way": to the user, that is a cancel.
    if (answer.Response == Cancelled || (answer.Response == Failed && answer.Failure.isEmpty()))
        co_return std::nullopt;
    if (answer.Response != Chosen)
        throw Exception(answer.Failure.isEmpty() ? "The desktop's file chooser failed." : answer.Failure);

    QStringList paths;
    for (const QString& address : answer.Results.value("uris").toStringList()) {
        // The checks that follow are made on the file system; another place would pass them unseen.
        const QUrl url(address);
        if (!url.isLocalFile())
            throw Exception(Format("The desktop's file chooser gave {0}, which is not on this computer.", address));
        paths.append(url.toLocalFile());
    }
    if (paths.isEmpty())
        co_return std::nullopt;
    co_return paths;
}

} // namespace

PortalChoosers::PortalChoosers(QWindow& owner)
    : m_owner(&owner)
    , m_dialogs(owner)
{
    qDBusRegisterMetaType<FilePattern>();
    qDBusRegisterMetaType<QList<FilePattern>>();
    qDBusRegisterMetaType<FileFilter>();
    qDBusRegisterMetaType<QList<FileFilter>>();
}

QCoro::Task<bool> PortalChoosers::UsesPortalAsync()
{
    if (m_usesPortal)
        co_return *m_usesPortal;

    QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusConnectionInterface* daemon = bus.isConnected() ? bus.interface() : nullptr;
    bool usable = daemon
        && (daemon->isServiceRegistered(Portal).value() || daemon->activatableServiceNames().value().contains(Portal));
    if (usable) {
        // Asking activates a portal that does not run yet.
        auto call = QDBusMessage::createMethodCall(Portal, PortalPath, "org.freedesktop.DBus.Properties", "Get");
        call << QString(FileChooser) << QString("version");
        const QDBusMessage reply = co_await ReplyAsync(bus.asyncCall(call));
        const unsigned version = reply.arguments().value(0).value<QDBusVariant>().variant().toUInt();
        usable = reply.type() == QDBusMessage::ReplyMessage && version >= MinimumVersion;
    }
    m_usesPortal = usable;
    co_return usable;
}

QCoro::Task<std::optional<File>> PortalChoosers::ChooseFileAsync(QStringList extensions)
{
    if (!co_await UsesPortalAsync())
        co_return co_await m_dialogs.ChooseFileAsync(extensions);

    const FileFilter pictures = Filter(TextCatalogue::Find("Choosers/Pictures"), extensions);
    const QVariantMap options{
        {"filters", QVariant::fromValue(QList<FileFilter>{pictures})},
        {"current_filter", QVariant::fromValue(pictures)},
        {"current_folder", PathBytes(StartFolder())},
    };
    const auto paths = co_await ChooseAsync("OpenFile", TextCatalogue::Find("Choosers/OpenTitle"), options, m_owner);
    if (!paths)
        co_return std::nullopt;
    co_return File(paths->constFirst());
}

QCoro::Task<std::optional<File>> PortalChoosers::ChooseSaveFileAsync(NameFilters choices, QString suggestedName)
{
    if (!co_await UsesPortalAsync())
        co_return co_await m_dialogs.ChooseSaveFileAsync(choices, suggestedName);

    const QString suffix = QFileInfo(suggestedName).suffix();
    QList<FileFilter> filters;
    std::optional<FileFilter> selected;
    for (const auto& [name, extensions] : choices) {
        filters.append(Filter(name, extensions));
        // The choice that the suggested name belongs to comes selected.
        if (!selected && extensions.contains('.' + suffix, Qt::CaseInsensitive))
            selected = filters.constLast();
    }
    if (!selected && !filters.isEmpty())
        selected = filters.constFirst();
    QVariantMap options{
        {"filters", QVariant::fromValue(filters)},
        {"current_name", suggestedName},
        {"current_folder", PathBytes(StartFolder())},
    };
    if (selected)
        options.insert("current_filter", QVariant::fromValue(*selected));

    const auto paths = co_await ChooseAsync("SaveFile", TextCatalogue::Find("Choosers/SaveTitle"), options, m_owner);
    if (!paths)
        co_return std::nullopt;
    QString path = paths->constFirst();
    // The chooser asked before replacing the name as it was typed, not the name with the suffix: a picture that
    // already has that name is left alone, and the copy keeps the name without one.
    if (QFileInfo(path).suffix().isEmpty() && !suffix.isEmpty() && !QFileInfo::exists(path + '.' + suffix))
        path += '.' + suffix;
    co_return File(path);
}

QCoro::Task<std::optional<Folder>> PortalChoosers::ChooseFolderAsync(QString acceptLabel)
{
    if (!co_await UsesPortalAsync())
        co_return co_await m_dialogs.ChooseFolderAsync(acceptLabel);

    const QVariantMap options{
        {"directory", true},
        {"accept_label", acceptLabel},
        {"current_folder", PathBytes(StartFolder())},
    };
    const auto paths = co_await ChooseAsync("OpenFile", TextCatalogue::Find("Choosers/FolderTitle"), options, m_owner);
    if (!paths)
        co_return std::nullopt;
    co_return Folder(paths->constFirst());
}

} // namespace Orvinel::SolvaneApp::Platform

#include "PortalChoosers.moc"
