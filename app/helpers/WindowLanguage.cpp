#include "app/helpers/WindowLanguage.h"

#include "app/ForegroundApp.h"
#include "app/infrastructure/Navigation.h"
#include "platform/system/ChosenLanguage.h"

#include <QQuickWindow>
#include <QTimer>

namespace Orvinel::SolvaneApp::App::WindowLanguage {

void Switch(const QString& tag)
{
    if (tag == Platform::ChosenLanguage::Get())
        return;
    Platform::ChosenLanguage::Set(tag);
    // The control that made the choice goes with the page, so it finishes first.
    QTimer::singleShot(std::chrono::milliseconds(50), &ForegroundApp::Instance().Window(), Navigation::Reload);
}

} // namespace Orvinel::SolvaneApp::App::WindowLanguage
