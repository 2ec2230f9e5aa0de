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
        return ChildRole::Play(QCoreApplication::arguments());
    }

    testing::InitGoogleMock(&argc, argv);
    const TemporaryHome home;
    const auto application = CreateApplication(argc, argv);
    return RUN_ALL_TESTS();
}
