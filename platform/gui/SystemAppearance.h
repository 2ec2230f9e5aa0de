#pragma once

#include "platform/base/Event.h"

#include <QColor>
#include <QDBusVariant>
#include <QProcess>
#include <QTimer>
#include <QVariantMap>

#include <array>

namespace Orvinel::SolvaneApp::Platform {

/// How the user wants programs to look: as the settings portal says, else GSettings, else Qt's palette.
class SystemAppearance : public QObject {
    Q_OBJECT

public:
    struct Look {
        bool IsDark = false;
        bool IsHighContrast = false;
        /// Not valid when the system has none.
        QColor Accent;

        bool operator==(const Look&) const = default;
    };

    SystemAppearance();
    ~SystemAppearance() override;

    const Look& Current() const { return m_look; }

    /// Whether the first answer is in, or has been waited for long enough. A window shown earlier might flash white.
    bool IsKnown() const { return m_isKnown; }

    /// The look has changed, or has become known.
    Event<> Changed;

private Q_SLOTS:
    void OnPortalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    void AskPortal();
    void AskGSettings();
    void Store(const QString& key, const QVariant& value);
    void ReadLines(QProcess& gsettings, int keyColumn);
    Look Decide() const;
    void Update(bool isKnown = false);

    /// The keys of the portal and of GSettings. The latter have a leading dot.
    QVariantMap m_values;
    Look m_look;
    bool m_isKnown = false;
    int m_awaitedListings = 0;
    /// A listing and a monitor for each of two schemas.
    std::array<QProcess, 4> m_gsettings;
};

} // namespace Orvinel::SolvaneApp::Platform
