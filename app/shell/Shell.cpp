/*
 * Gives QML one object through which to reach the theme, the navigator, the current dialog and a
 * few actions. It keeps no state but a subscription, and passes each call on to the application's
 * own services.
 */
#include "app/shell/Shell.h"

#include "app/ForegroundApp.h"
#include "app/dialogs/DialogPresenter.h"
#include "app/helpers/Links.h"
#include "app/infrastructure/Navigation.h"
#include "app/shell/IconProvider.h"
#include "core/telemetry/Telemetry.h"

namespace Orvinel::SolvaneApp::App {

Shell::Shell()
    : m_dialogChanged(DialogPresenter::CurrentDialogChanged.Subscribe([this] { Q_EMIT dialogChanged(); }))
{
}

ThemeService* Shell::Theme() const
{
    // Looked up at each call, so the application's instance must exist before a layout reads it.
    return &ForegroundApp::Instance().Theme();
}

Navigator* Shell::Navigation() const
{
    return &ForegroundApp::Instance().Navigation();
}

Dialog* Shell::CurrentDialog() const
{
    // A bare pointer that shares no ownership; dialogChanged tells QML to read it again.
    return DialogPresenter::CurrentDialog().get();
}

void Shell::openLink(const QUrl& address) const
{
    Links::Open(address);
}

void Shell::openSystemSetting(const QString& key) const
{
    Navigation::OpenSystemSetting(key);
}

void Shell::trackHyperlinkClick(const QString& tag) const
{
    Core::Telemetry::TrackHyperlinkClick(tag);
}

void Shell::goHome() const
{
    Navigation::GoBack();
    Core::Telemetry::TrackAction("Application", "GoHome");
}

QUrl Shell::iconSource(const QString& name, const QColor& color) const
{
    return IconProvider::Source(name, color);
}

} // namespace Orvinel::SolvaneApp::App
