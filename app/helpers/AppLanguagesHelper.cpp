#include "app/helpers/AppLanguagesHelper.h"

#include "app/ForegroundApp.h"
#include "app/infrastructure/Navigation.h"
#include "platform/system/LanguageOverride.h"

#include <QQuickWindow>
#include <QTimer>

namespace Orvinel::SolvaneApp::App::AppLanguagesHelper {

void SetPrimaryOverrideLanguage(const QString& tag)
{
    if (tag == Platform::LanguageOverride::Get())
        return;
    Platform::LanguageOverride::Set(tag);
    // The control that made the choice goes with the page, so it finishes first.
    QTimer::singleShot(std::chrono::milliseconds(50), &ForegroundApp::Instance().Window(), Navigation::Reload);
}

} // namespace Orvinel::SolvaneApp::App::AppLanguagesHelper
