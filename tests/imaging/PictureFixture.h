/*
 * Gives imaging tests an initialized application with a fake clock, recorded telemetry, test
 * picture services and a test desktop. The static helpers wrap asynchronous calls to the loader,
 * the providers and the personalization helper in WaitFor(), so a test reads as plain sequential
 * steps. Further helpers look at the results on disk, on the desktop and in the service's request
 * list. Tests derive from the fixture or use it under an alias.
 */
#pragma once

#include "data/Startup.h"
#include "data/settings/Settings.h"
#include "imaging/PersonalizationHelper.h"
#include "imaging/Startup.h"
#include "imaging/pictures/PictureLoader.h"
#include "platform/storage/XdgFolders.h"
#include "tests/support/FakeClock.h"
#include "tests/support/PictureServices.h"
#include "tests/support/TelemetryRecorder.h"
#include "tests/support/TestDesktop.h"
#include "tests/support/TestPictures.h"
#include "tests/support/Testing.h"

#include <QDir>

namespace Orvinel::SolvaneApp::Testing {

inline constexpr auto Background = Data::PersonalizationTarget::Background;
inline constexpr auto LockScreen = Data::PersonalizationTarget::Lockscreen;

/// A started application on a desktop, with both picture services, at noon on 10 March 2026.
class PictureFixture : public testing::Test {
protected:
    using SharedPicture = std::shared_ptr<Data::Picture>;

    // The members at the end of the class are built before this body runs, so the clock, recorder,
    // services and desktop are in place when startup begins. Data is initialized before Imaging.
    PictureFixture()
    {
        Data::Startup::Initialize();
        Imaging::Startup::Initialize();
    }

    // Takes the provider itself, so a test can make several steps on one object; Previous() makes
    // a single step on what GetProvider() returns.
    static SharedPicture Step(const std::shared_ptr<Data::PictureProvider>& provider,
                              Data::PictureProviderDirection direction)
    {
        return WaitFor(provider->GetPictureAsync(direction, false, Core::NetworkConstraint::Default));
    }

    static SharedPicture Current(Data::PictureType type, bool force = false)
    {
        return WaitFor(Imaging::PictureLoader::GetProvider(type)->GetCurrentPictureAsync(force));
    }

    static SharedPicture Previous(Data::PictureType type)
    {
        return Step(Imaging::PictureLoader::GetProvider(type), Data::PictureProviderDirection::Previous);
    }

    static bool Use(Data::PersonalizationTarget target, const SharedPicture& picture, Data::CacheRefresh refresh = {})
    {
        return WaitFor(Imaging::PersonalizationHelper::UsePictureAsAsync(target, picture, refresh));
    }

    /// Has the target follow the source, and applies the source's picture.
    static bool UseDaily(Data::PersonalizationTarget target, Data::PictureType type)
    {
        // The source is stored before the picture is applied. Any type other than Bing is stored
        // as WindowsSpotlight, so the call makes sense only for the two daily types.
        Data::Settings::For(target).Set(Data::TargetRows::Source,
                                        type == Data::PictureType::Bing ? Data::PictureSourceOption::Bing
                                                                        : Data::PictureSourceOption::WindowsSpotlight);
        return WaitFor(Imaging::PersonalizationHelper::UseDailyImageAsAsync(target, type, false));
    }

    static Platform::Folder Cache(Data::PictureType type)
    {
        return Platform::XdgFolders::Local().FolderNamed(Data::GeneralSettings::RootDirectoryPath(type));
    }

    // Built from the picture's type and file name, this is the place in the cache, not the
    // exported copy that LocalFilePath() points to.
    static Platform::File FileOf(const SharedPicture& picture)
    {
        return Cache(picture->PictureType()).FileNamed(picture->FileName());
    }

    static QSize SizeOf(const QUrl& file) { return ReadPicture(Platform::File(file.toLocalFile())).size(); }

    /// The folder's files, drafts included.
    static QStringList NamesIn(const Platform::Folder& folder)
    {
        // Without QDir::Hidden, drafts such as .solvane-1-0.part would go unnoticed. Sorting by
        // name gives a fixed order for ElementsAre, and subfolders are left out.
        return QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    /// Each file's name, with a digest of its content.
    static QStringList ContentsOf(const Platform::Folder& folder)
    {
        QStringList contents;
        // Two such lists are equal only if names and digests agree, so comparing them before and
        // after a step shows whether a file was added, removed, renamed or rewritten.
        for (const QString& name : NamesIn(folder))
            contents << Format("{0} {1}", name, qHash(folder.FileNamed(name).ReadAll()));
        return contents;
    }

    QString ShownOnDesktop() const { return PictureServices::Shown(m_desktop.Background()); }
    size_t CountRequests(const QString& path = {}) { return m_services.Server().Requests(path).size(); }

    // Members are built in this order and destroyed in reverse: the clock and the recorder are
    // installed before the services and the desktop exist, and the desktop goes before the
    // services. The first two are references to what Install() returns, so the fixture does not
    // destroy those objects itself.
    FakeClock& m_clock = FakeClock::Install();
    TelemetryRecorder& m_telemetry = TelemetryRecorder::Install();
    PictureServices m_services;
    TestDesktop m_desktop;
};

} // namespace Orvinel::SolvaneApp::Testing
