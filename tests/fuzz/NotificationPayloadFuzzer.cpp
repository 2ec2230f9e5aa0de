// A toast payload as it is translated into a freedesktop notification, the keys that the server sends back for its
// buttons, and the stored record of a posted notification. The input is the payload; a key follows a zero byte.
#include "platform/notifications/NotificationPayload.h"
#include "tests/fuzz/FuzzerHome.h"

using namespace Orvinel::SolvaneApp;
using Platform::Notification;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzzing::StartInEmptyHome(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray payload = input.left(input.indexOf('\0'));
    const QString key = QString::fromUtf8(input.mid(payload.size() + 1));

    try {
        Notification::FromJson(input);
    } catch (const std::exception&) {
        // A damaged record costs its notification's buttons.
    }

    Notification notification;
    try {
        notification = Platform::NotificationPayload{QString::fromUtf8(payload), "tag"}.Translate();
    } catch (const std::exception&) {
        // The toast is not shown, which is no failure.
        return 0;
    }
    for (const QString& heard : {key, QString("default")}) {
        if (const auto action = notification.ActionOf(heard))
            Fuzzing::Require(action->Activation != Platform::NotificationAction::Kind::Dismiss,
                             "A dismissing button does nothing.");
    }
    for (const Platform::NotificationAction& button : notification.Buttons)
        notification.ActionOf(button.Argument);

    // Buttons are heard back from the stored record, which must say what the notification said.
    Fuzzing::Require(Notification::FromJson(notification.ToJson()) == notification,
                     "A posted notification's record holds it whole.");
    return 0;
}
