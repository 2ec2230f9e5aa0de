/*
 * Works out whether the system look is dark, high in contrast and accented, and keeps it up to
 * date. AskPortal reads the settings over D-Bus, and AskGSettings takes over with `gsettings`
 * processes where there is no bus or no usable answer. Both ways fill m_values through Store,
 * Decide derives a Look from it, and Update compares that with the last one and raises Changed. A
 * timer makes the look count as known even if no source has answered by then. The QGuiApplication
 * must exist before this object does.
 */
#include "platform/gui/SystemAppearance.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QGuiApplication>
#include <QPalette>

#include <sys/prctl.h>

#include <csignal>

namespace Orvinel::SolvaneApp::Platform {

namespace {

const char Portal[] = "org.freedesktop.portal.Desktop";
const char PortalPath[] = "/org/freedesktop/portal/desktop";
const char PortalSettings[] = "org.freedesktop.portal.Settings";
const char Appearance[] = "org.freedesktop.appearance";
// Serve both as the portal's groups and as the schemas given to `gsettings`. Each takes two places
// in m_gsettings, so the array must grow along with this list.
const QStringList Schemas{"org.gnome.desktop.interface", "org.gnome.desktop.a11y.interface"};

constexpr std::chrono::milliseconds Patience(400);

enum PortalScheme { NoPreference, PreferDark, PreferLight };

/// Red, green and blue from 0 to 1; anything else means that there is no accent.
QColor ReadColor(const QVariant& value)
{
    const auto argument = value.value<QDBusArgument>();
    // A value that is no D-Bus structure has another signature or none, and gives an invalid
    // colour.
    if (argument.currentSignature() != "(ddd)")
        return {};
    std::array<double, 3> parts{};
    argument.beginStructure();
    argument >> parts[0] >> parts[1] >> parts[2];
    argument.endStructure();
    if (!std::ranges::all_of(parts, [](double part) { return part >= 0 && part <= 1; }))
        return {};
    return QColor::fromRgbF(float(parts[0]), float(parts[1]), float(parts[2]));
}

} // namespace

// Decide already reads m_values here, so that member must stay declared before m_look. It is still
// empty, and the first look comes from Qt's palette alone.
SystemAppearance::SystemAppearance()
    : m_look(Decide())
{
    qGuiApp->installEventFilter(this);
    QTimer::singleShot(Patience, this, [this] { Update(true); });
    AskPortal();
}

SystemAppearance::~SystemAppearance()
{
    for (QProcess& process : m_gsettings) {
        // Comes first because the end of a killed process would otherwise call back into ReadLines
        // and Update while this object is being destroyed.
        process.disconnect(this);
        process.kill();
        process.waitForFinished();
    }
}

void SystemAppearance::AskPortal()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return AskGSettings();

    // The slot is matched by the names of its types, and Qt does not know this one until it has been used.
    qRegisterMetaType<QDBusVariant>();
    // Subscribed before the settings are read, so that a change made in between is not missed.
    bus.connect(Portal, PortalPath, PortalSettings, "SettingChanged", this,
                SLOT(OnPortalSettingChanged(QString, QString, QDBusVariant)));
    auto call = QDBusMessage::createMethodCall(Portal, PortalPath, PortalSettings, "ReadAll");
    call << QStringList{Appearance} + Schemas;
    connect(new QDBusPendingCallWatcher(bus.asyncCall(call), this), &QDBusPendingCallWatcher::finished, this,
            [this](const QDBusPendingCallWatcher* answer) {
                QMap<QString, QVariantMap> groups;
                // An error reply has another signature, which leaves the groups empty and leads to
                // GSettings.
                if (answer->reply().signature() == "a{sa{sv}}")
                    answer->reply().arguments().constFirst().value<QDBusArgument>() >> groups;
                if (groups.isEmpty())
                    return AskGSettings();
                for (const auto& [group, values] : groups.asKeyValueRange()) {
                    for (const auto& [key, value] : values.asKeyValueRange())
                        Store(group == Appearance ? key : '.' + key, value);
                }
                Update(true);
            });
}

void SystemAppearance::OnPortalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    if (group != Appearance && !Schemas.contains(group))
        return;
    Store(group == Appearance ? key : '.' + key, value.variant());
    Update();
}

void SystemAppearance::AskGSettings()
{
    // Set in full before any process starts: the first listing to end leaves 1, and only the
    // second, at 0, makes the look known.
    m_awaitedListings = int(Schemas.size());
    auto process = m_gsettings.begin();
    for (const QString& schema : Schemas) {
        QProcess& monitor = *process++;
        connect(&monitor, &QProcess::readyReadStandardOutput, this, [this, &monitor] { ReadLines(monitor, 0); });
        // A monitor runs until it is killed, so the kernel ends it if this program dies without
        // running the destructor. A listing ends by itself.
        monitor.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        monitor.start("gsettings", {"monitor", schema}, QIODevice::ReadOnly);

        QProcess& listing = *process++;
        // Unlike `finished`, this also comes when the program cannot be started, so a system
        // without `gsettings` still counts down to 0.
        connect(&listing, &QProcess::stateChanged, this, [this, &listing](QProcess::ProcessState state) {
            if (state != QProcess::NotRunning)
                return;
            ReadLines(listing, 1);
            Update(--m_awaitedListings == 0);
        });
        listing.start("gsettings", {"list-recursively", schema}, QIODevice::ReadOnly);
    }
}

/// A listing's lines are "schema key value", a monitor's "key: value".
void SystemAppearance::ReadLines(QProcess& gsettings, int keyColumn)
{
    // An unfinished line stays in the buffer until the rest arrives. The listing's
    // "org.gnome.desktop.interface color-scheme 'prefer-dark'" with column 1 and the monitor's
    // "color-scheme: 'prefer-dark'" with column 0 both store "prefer-dark" under ".color-scheme".
    while (gsettings.canReadLine()) {
        const QString line = QString::fromUtf8(gsettings.readLine()).trimmed();
        Store('.' + line.section(' ', keyColumn, keyColumn).remove(':'), line.section(' ', keyColumn + 1).remove('\''));
    }
    Update();
}

void SystemAppearance::Store(const QString& key, const QVariant& value)
{
    // Only the portal's key has no dot. GSettings' ".accent-color" is stored as it comes, and
    // Decide does not read it.
    m_values[key] = key == "accent-color" ? QVariant(ReadColor(value)) : value;
}

SystemAppearance::Look SystemAppearance::Decide() const
{
    const QPalette palette = QGuiApplication::palette();
    const QString theme = m_values.value(".gtk-theme").toString().toLower();
    const QString scheme = m_values.value(".color-scheme").toString();
    const int portalScheme = m_values.value("color-scheme").toInt();

    Look look;
    // A missing portal value reads as 0, NoPreference, and falls through. With a scheme of
    // "default" too, a theme "Adwaita-dark" makes the look dark, whereas "prefer-light" would have
    // won over that theme.
    if (portalScheme == PreferDark || portalScheme == PreferLight)
        look.IsDark = portalScheme == PreferDark;
    else if (scheme.startsWith("prefer-"))
        look.IsDark = scheme == "prefer-dark";
    else
        look.IsDark = theme.contains("dark") || theme.endsWith("inverse") || palette.window().color().lightness() < 128;

    look.IsHighContrast = m_values.value("contrast").toInt() == 1 || m_values.value(".high-contrast").toBool()
        || theme.startsWith("highcontrast");

    // Where no desktop has given Qt a palette, the highlight is only Qt's own.
    const QColor qtHighlight(48, 140, 198);
    look.Accent = m_values.value("accent-color").value<QColor>();
    if (!look.Accent.isValid() && palette.highlight().color() != qtHighlight)
        look.Accent = palette.highlight().color();
    return look;
}

void SystemAppearance::Update(bool isKnown)
{
    const Look look = Decide();
    // An unchanged look is still announced once, when it first becomes known, since a window may
    // be waiting for that.
    if (look == m_look && (m_isKnown || !isKnown))
        return;
    m_look = look;
    m_isKnown = m_isKnown || isKnown;
    Changed.Raise();
}

bool SystemAppearance::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qGuiApp && event->type() == QEvent::ApplicationPaletteChange)
        Update();
    // The filter only looks on; true would keep the event from the application.
    return false;
}

} // namespace Orvinel::SolvaneApp::Platform
