#pragma once

#include "core/Enums.h"
#include "data/StoredKeys.h"
#include "data/settings/FolderReference.h"
#include "data/settings/PreferenceGroup.h"
#include "platform/storage/Folder.h"

#include <QCoroTask>

namespace Orvinel::SolvaneApp::Data {

/// The rows that the two sources of daily pictures have in common.
namespace DailySourceRows {

/// Whether the picture went on the live tile, as older versions stored it. No desktop here draws tiles, so the row is
/// only moved and reported.
inline const Preference<bool> IsTilePreview{.Key = "IsAppTileUseDailyImage", .Default = false};
inline const Preference<bool> IsNewPictureAnnounced{
    .Key = "IsThrowAlertWhenNewImageAvailableEnabled", .Default = false, .ReportedIn = ReportPart::Alert};
inline const Preference<bool> IsAutoSave{.Key = StoredKeys::AutoSave, .Default = false};
inline const Preference<TimeAlertOption> AlertTiming{
    .Key = "AlertSelectedOption", .Default = TimeAlertOption::Automatic, .ReportedIn = ReportPart::Alert};
/// A time of day.
inline const Preference<std::chrono::milliseconds> AlertTime{
    .Key = "CustomTimeForAlert", .Default = std::chrono::hours(7), .ReportedIn = ReportPart::AlertMinutes};

/// In the order of a switch's move, and of the reports.
inline const auto Table = std::tie(IsTilePreview, IsNewPictureAnnounced, IsAutoSave, AlertTiming, AlertTime);

/// What is done with each new picture, apart from showing it on a target: the rows that a source's page shows.
inline const auto Uses = std::tie(IsAutoSave, IsNewPictureAnnounced, AlertTiming, AlertTime);
using UseValues = RowValues<std::remove_const_t<decltype(Uses)>>;

} // namespace DailySourceRows

/// What the two sources of daily pictures have in common.
class DailySourceSettings : public PreferenceGroup {
public:
    // Any row of `DailySourceRows`, one at a time, or the uses all at once.
    using PreferenceGroup::Get;
    using PreferenceGroup::Set;
    DailySourceRows::UseValues ReadUses() const { return ReadRows(DailySourceRows::Uses); }

    Data::PictureType PictureType() const { return m_source.Type; }

    /// The size in which pictures are downloaded for this display.
    QSize OptimalPictureSize() const;
    void SetOptimalPictureSize(QSize size);

    /// The source's picture of the day, or null. Setting it raises `SettingsEvents::PictureChanging` for no target.
    std::shared_ptr<Picture> CurrentImage() const;
    void SetCurrentImage(const std::shared_ptr<Picture>& picture);
    /// Its stored form. Setting that announces nothing.
    std::optional<Platform::SettingRecord> CurrentPictureRecord() const;
    void SetCurrentPictureRecord(const std::optional<Platform::SettingRecord>& record);

    bool IsNewPictureAnnounced() const;
    void SetIsNewPictureAnnounced(bool value);
    TimeAlertOption AlertSelectedOption() const;
    void SetAlertSelectedOption(TimeAlertOption option);
    /// A time of day.
    std::chrono::milliseconds CustomTimeForAlert() const;
    void SetCustomTimeForAlert(std::chrono::milliseconds time);

    bool IsAutoSaveImage() const;
    void SetIsAutoSaveImage(bool value);
    FolderReference AutoSaveImagesDirectory() const;
    void SetAutoSaveImagesDirectory(const FolderReference& folder);

    /// The auto-save folder. Where none is set or its path leads nowhere, the default one is made in the Pictures
    /// library and stored; for the token of another folder that is gone, only with `fallBackToDefault`. A failure is
    /// reported and gives none.
    QCoro::Task<std::optional<Platform::Folder>> InitializeAutoSaveDirectoryIfEmptyAsync(bool fallBackToDefault);
    /// The auto-save folder where it is there already, the default one included. It makes and stores nothing, for a
    /// look for a saved copy, which is no reason to make a folder that the user has not asked for.
    QCoro::Task<std::optional<Platform::Folder>> FindAutoSaveDirectoryAsync();

protected:
    struct Source {
        Data::PictureType Type;
        /// As it stands in the names of the container, of the reports and of the default folder's text.
        QString Name;
        Core::ExceptionCode AutoSaveFailure;
    };

    template <typename... Rows>
    DailySourceSettings(Source source, std::tuple<const Rows&...> table)
        : PreferenceGroup(source.Name + "Settings", table)
        , m_source(std::move(source))
    {
    }

    virtual QSize DefaultOptimalPictureSize() const = 0;
    virtual Properties ReportedProperties() const;

private:
    void Report() const override;
    QCoro::Task<std::optional<Platform::Folder>> OpenAutoSaveDirectoryAsync(bool fallBackToDefault, bool mayCreate);

    Source m_source;
};

class BingSettings : public DailySourceSettings {
public:
    BingSettings();

    BingRegionalSource RegionalDailyImagesSource() const;
    void SetRegionalDailyImagesSource(BingRegionalSource region);

    /// "auto", "best", "best_nowatermark" or the key of a format.
    QString PictureQualityLevelKey() const;
    void SetPictureQualityLevelKey(const QString& key);

private:
    QSize DefaultOptimalPictureSize() const override;
    Properties ReportedProperties() const override;
};

class WinSpotlightSettings : public DailySourceSettings {
public:
    WinSpotlightSettings();

private:
    QSize DefaultOptimalPictureSize() const override;
};

} // namespace Orvinel::SolvaneApp::Data
