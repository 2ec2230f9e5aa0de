// Opens the background page, with the user's own photo as its source, and waits until its work has ended. Then it
// changes the picture fit as the page's choice box does, and waits again. Under the QML profiler, a binding of the
// document "qrc:/mark/changing.qml" starts the change in the trace, and one of "qrc:/mark/changed.qml" ends it.

#include "app/ForegroundApp.h"
#include "app/models/PageViewModel.h"
#include "app/shell/Navigator.h"
#include "data/settings/Settings.h"
#include "platform/base/Exceptions.h"

#include <QCoroTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlDebuggingEnabler>
#include <QQmlEngine>
#include <QQuickWindow>

using namespace Orvinel::SolvaneApp;
using namespace std::chrono_literals;

namespace {

/// Waits until the page has drawn what it shows, and no work is left.
QCoro::Task<> SettleAsync()
{
    co_await QCoro::sleepFor(500ms);
    while (DetachedTaskCount() > 0)
        co_await QCoro::sleepFor(30ms);
}

/// Evaluates one binding of a document of that name.
void Mark(QQmlEngine& engine, const QString& name)
{
    QQmlComponent mark(&engine);
    mark.setData("import QtQml\nQtObject { property double moment: Date.now() }", QUrl("qrc:/mark/" + name + ".qml"));
    delete mark.create();
    if (!mark.isReady())
        throw Exception(mark.errorString());
}

} // namespace

int main(int argc, char** argv)
{
    QQmlDebuggingEnabler::enableDebugging(false);
    const QGuiApplication application(argc, argv);
    Data::Settings::BackgroundSettings().Set(Data::TargetRows::Source, Data::PictureSourceOption::Photo);
    Data::Settings::BackgroundSettings().Set(Data::TargetRows::Fit, Data::PictureFitOption::Fill);

    auto app = std::make_unique<App::ForegroundApp>(Platform::Activation{.Argument = "background"});
    WaitFor(SettleAsync());
    QQmlEngine& engine = *qmlEngine(&app->Window());
    Mark(engine, "changing");
    app->Navigation().ContentHost()->Model()->setProperty("selectedPictureFit",
                                                          static_cast<int>(Data::PictureFitOption::Fit));
    WaitFor(SettleAsync());
    Mark(engine, "changed");
    WaitFor(app->FinishAsync());
    app.reset();
}
