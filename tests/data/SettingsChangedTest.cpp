/*
 * Checks who hears that settings have changed: a process of the same profile, but none of another
 * profile, and the sender itself when there is no bus. A child process writes a setting and ends,
 * while the fixture's subscription counts the signals in the parent. Heard() settles that count
 * before a test reads it.
 */
#include "platform/settings/SettingsChanged.h"

#include "data/settings/Settings.h"
#include "platform/settings/StoredData.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/Testing.h"

#include <QDBusMessage>

namespace Orvinel::SolvaneApp::Testing {
namespace {

using namespace Data;
using namespace Platform;

const ChildRole Messenger("messenger", [](const QStringList& arguments) {
    // The folder must change before the settings are first touched, so that the write goes to the
    // other profile.
    if (arguments.contains("other-profile"))
        qputenv("XDG_CONFIG_HOME", MakeFolder("other-profile").Path().toUtf8());
    Settings::GeneralSettings().SetMessageFromTask("RefreshPreview");
    _exit(0);
});

class SettingsChangedSignal : public testing::Test {
protected:
    // The callback holds the fixture's address, so the subscription must not outlive the test.
    Subscription Listen()
    {
        return StoredData::SettingsChanged().Subscribe([this] { ++m_heard; });
    }

    /// How many signals have been sent so far: the bus answers only after it has passed them on.
    int Heard() const
    {
        QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall("org.freedesktop.DBus", "/", "org.freedesktop.DBus", "GetId"));
        QCoreApplication::processEvents();
        return m_heard;
    }

    int m_heard = 0;
};

} // namespace

TEST_F(SettingsChangedSignal, CrossesProcessesOfOneProfileAlsoForAnUnchangedValue)
{
    const PrivateBus bus(QDBusConnection::SessionBus);
    const Subscription subscription = Listen();
    auto& general = Settings::GeneralSettings();

    ASSERT_EQ(ChildProcess(Messenger, {"other-profile"}).WaitForExit(), 0);
    general.SetAudience("no signal");
    EXPECT_EQ(Heard(), 0);

    ASSERT_EQ(ChildProcess(Messenger).WaitForExit(), 0);
    EXPECT_EQ(Heard(), 1);
    EXPECT_EQ(general.MessageFromTask(), "RefreshPreview");

    general.SetMessageFromTask("RefreshPreview");
    general.SetMessageFromTask(" ");
    // The count runs on from 1: the unchanged text adds one signal, the blank text none.
    EXPECT_EQ(Heard(), 2);
    EXPECT_FALSE(general.LocalSection().Contains("DataFromBackground"));
}

TEST_F(SettingsChangedSignal, WithoutABusTheSenderHearsItFromTheEventLoop)
{
    const Subscription subscription = Listen();
    StoredData::SignalSettingsChanged();
    // The signal is not delivered inside the call, only once the event loop runs.
    EXPECT_EQ(m_heard, 0);
    EXPECT_TRUE(Eventually([this] { return m_heard == 1; }));
}

} // namespace Orvinel::SolvaneApp::Testing
