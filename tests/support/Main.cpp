#include "platform/system/ProgramExit.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/Testing.h"

#include <QCoreApplication>

using namespace Orvinel::SolvaneApp::Testing;

int main(int argc, char** argv)
{
    // A child of a test shares that test's home.
    if (ChildRole::IsRequested(argc, argv)) {
        const auto application = CreateApplication(argc, argv);
        const int exitCode = ChildRole::Play(QCoreApplication::arguments());
        Orvinel::SolvaneApp::Platform::ProgramExit::Finish();
        return exitCode;
    }

    testing::InitGoogleMock(&argc, argv);
    const TemporaryHome home;
    const auto application = CreateApplication(argc, argv);
    const int failures = RUN_ALL_TESTS();
    // The work that the tests started ends as the programs' does, before the application.
    Orvinel::SolvaneApp::Platform::ProgramExit::Finish();
    return failures;
}
