/*
 * Both chooser calls from the bus end in one handler, which records the request and then uses up
 * the queued answer at the front. That answer becomes either an error reply or the path of a
 * request, whose Response signal carries the result. The signal leaves before the reply, from a
 * timer, or when the test releases a silent one. Answers pair with requests by order alone, so
 * queue them before the call they are for.
 */
#include "tests/support/PortalStandIn.h"

#include "tests/support/Testing.h"

#include <QDBusArgument>
#include <QTimer>

namespace Orvinel::SolvaneApp::Testing {
namespace {

const char Portal[] = "org.freedesktop.portal.Desktop";
const char PortalPath[] = "/org/freedesktop/portal/desktop";

/// `(sa(us))` as "Name: pattern pattern".
QString DescribeFilter(const QDBusArgument& argument)
{
    QString name;
    QStringList patterns;
    // Reading moves the argument's own position on, const or not, so each begin needs its end, and
    // the caller then finds the next filter. ("Images", [(0, "*.png"), (0, "*.jpg")]) gives
    // "Images: *.png *.jpg"; the kind is read only to get past it.
    argument.beginStructure();
    argument >> name;
    argument.beginArray();
    while (!argument.atEnd()) {
        unsigned kind = 0;
        QString pattern;
        argument.beginStructure();
        argument >> kind >> pattern;
        argument.endStructure();
        patterns.append(pattern);
    }
    argument.endArray();
    argument.endStructure();
    return name + ": " + patterns.join(' ');
}

QStringList DescribeFilters(const QVariant& value)
{
    QStringList filters;
    if (!value.isValid())
        return filters;
    const auto argument = value.value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd())
        filters.append(DescribeFilter(argument));
    argument.endArray();
    return filters;
}

} // namespace

PortalStandIn::PortalStandIn(unsigned version)
    : m_version(version)
    , m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "portal-stand-in"))
{
    // The object comes before the name, so a client that sees the name can call the object at
    // once.
    if (!m_bus.registerObject(PortalPath, this, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties)
        || !m_bus.registerService(Portal))
        throw Exception("The portal cannot be played: " + m_bus.lastError().message());
}

PortalStandIn::~PortalStandIn()
{
    m_bus.unregisterService(Portal);
    m_bus.unregisterObject(PortalPath);
    QDBusConnection::disconnectFromBus("portal-stand-in");
}

void PortalStandIn::RespondToSilent()
{
    // The member is emptied before the call, so a second call does nothing, and a silent request
    // that arrives meanwhile is kept.
    if (const auto respond = std::exchange(m_silentResponse, {}))
        respond();
}

QDBusObjectPath PortalStandIn::OpenFile(const QString& parentWindow, const QString& title, const QVariantMap& options,
                                        const QDBusMessage& message)
{
    return Handle("OpenFile", parentWindow, title, options, message);
}

QDBusObjectPath PortalStandIn::SaveFile(const QString& parentWindow, const QString& title, const QVariantMap& options,
                                        const QDBusMessage& message)
{
    return Handle("SaveFile", parentWindow, title, options, message);
}

QDBusObjectPath PortalStandIn::Handle(const QString& method, const QString& parentWindow, const QString& title,
                                      const QVariantMap& options, const QDBusMessage& message)
{
    const QVariant filter = options.value("current_filter");
    QByteArray folder = options.value("current_folder").toByteArray();
    if (folder.endsWith('\0'))
        folder.chop(1);
    m_requests.push_back({
        .Method = method,
        .ParentWindow = parentWindow,
        .Title = title,
        .Options = options,
        .Filters = DescribeFilters(options.value("filters")),
        .CurrentFilter = filter.isValid() ? DescribeFilter(filter.value<QDBusArgument>()) : QString(),
        .CurrentFolder = QString::fromUtf8(folder),
    });

    Answer answer{.Response = 1};
    if (!m_answers.empty()) {
        answer = std::move(m_answers.front());
        m_answers.pop_front();
    }
    if (!answer.Error.isEmpty()) {
        // Without the delayed flag Qt would also send the returned path as a reply.
        message.setDelayedReply(true);
        m_bus.send(message.createErrorReply(answer.Error, "The chooser cannot be shown."));
        return {};
    }

    // The path follows from the caller's unique name and token, so a client can listen there
    // before the reply: ":1.42" with the token "t" ends in "/request/1_42/t".
    const QString sender = message.service().mid(1).replace('.', '_');
    const QString path = Format("{0}/request/{1}/{2}", PortalPath, sender, options.value("handle_token").toString());
    auto response = QDBusMessage::createSignal(path, "org.freedesktop.portal.Request", "Response");
    response << answer.Response << QVariantMap{{"uris", answer.Urls}};
    const auto respond = [this, response] {
        if (Closing)
            Closing();
        m_bus.send(response);
    };
    // Even a delay of zero waits for the event loop, and so comes after the reply. The timer is
    // bound to this object and lapses with it.
    if (answer.IsEarly)
        respond();
    else if (answer.IsSilent)
        m_silentResponse = respond;
    else
        QTimer::singleShot(answer.Delay, this, respond);
    return QDBusObjectPath(path);
}

} // namespace Orvinel::SolvaneApp::Testing
