// Browses 200 of Bing's UHD pictures in the viewer. Prints the longest stall of the event loop while the first ten
// load, in milliseconds, then the private memory after 10 and after 200, in kB.

#include "app/ForegroundApp.h"
#include "app/shell/Navigator.h"
#include "data/settings/Settings.h"
#include "sources/viewer/PictureViewModel.h"
#include "tests/support/PictureServices.h"

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>

using namespace Orvinel::SolvaneApp;
using namespace std::chrono_literals;

namespace {

long PrivateMemory()
{
    const QString status = Platform::File("/proc/self/status").ReadAll();
    return status.section("RssAnon:", 1).section("kB", 0, 0).toLong();
}

QCoro::Task<> SettleAsync()
{
    do
        co_await QCoro::sleepFor(30ms);
    while (DetachedTaskCount() > 0);
}

/// Goes back and forth in the archive, which holds only a few days.
QCoro::Task<> BrowseAsync(App::PictureViewModel* viewer, int count)
{
    bool isGoingBack = true;
    for (int step = 0; step < count; ++step) {
        isGoingBack = isGoingBack ? viewer->IsPreviousPictureButtonEnabled() : !viewer->IsNextPictureButtonEnabled();
        isGoingBack ? viewer->previousPicture() : viewer->nextPicture();
        co_await SettleAsync();
        if (viewer->property("image").value<QImage>().size() != QSize(3840, 2160))
            throw Exception("The viewer does not show a UHD picture.");
    }
}

void Measure()
{
    Data::Settings::BingSettings().SetPictureQualityLevelKey("UHD");
    const App::ForegroundApp app({Platform::Activation::Kind::Notification, "daily-bing"});
    WaitFor(SettleAsync());
    auto& viewer = dynamic_cast<App::PictureViewModel&>(*app.Navigation().OverlayHost()->Model());

    qint64 longestStall = 0;
    QElapsedTimer sinceTick;
    QTimer ticks;
    ticks.callOnTimeout([&] { longestStall = std::max(longestStall, sinceTick.restart()); });
    ticks.start(1ms);
    sinceTick.start();
    WaitFor(BrowseAsync(&viewer, 10));
    ticks.stop();

    const long early = PrivateMemory();
    WaitFor(BrowseAsync(&viewer, 190));
    std::printf("%lld %ld %ld\n", longestStall, early, PrivateMemory());
}

/// The services draw their pictures on the event loop, so they get a process of their own.
int Serve()
{
    const Testing::PictureServices services;
    QProcess viewer;
    viewer.setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(&viewer, &QProcess::finished, qApp, &QCoreApplication::exit);
    viewer.start(QCoreApplication::applicationFilePath(), {"measure"});
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    if (argc == 1)
        return Serve();
    Measure();
}
