// Opens Solvane's window, and ends with the first frame that shows a page, printing the moment of that frame in
// nanoseconds on the monotonic clock. With "idle" it stays, and prints how many frames it draws in the five seconds
// after the start's work.

#include "app/ForegroundApp.h"
#include "app/shell/Navigator.h"
#include "benchmarks/programs/window/FirstFrame.h"

#include <QCoroTimer>
#include <QGuiApplication>
#include <QQuickWindow>

using namespace Orvinel::SolvaneApp;
using namespace std::chrono_literals;

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const bool staysIdle = argc > 1;
    const App::ForegroundApp app({});
    int frames = 0;
    QObject::connect(&app.Window(), &QQuickWindow::frameSwapped, [&] {
        ++frames;
        if (!staysIdle && !app.Navigation().IsSplashVisible())
            EndAtFirstFrame();
    });
    if (!staysIdle)
        return QGuiApplication::exec();

    WaitFor(QCoro::sleepFor(5s));
    frames = 0;
    WaitFor(QCoro::sleepFor(5s));
    std::printf("%d\n", frames);
}
