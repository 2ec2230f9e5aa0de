#pragma once

#include "core/storage/AlbumWalker.h"
#include "data/settings/FolderReference.h"
#include "data/settings/PreferenceGroup.h"

#include <QColor>

namespace Orvinel::SolvaneApp::Data {

/// The rows of a target's settings. The group reads and writes them, its roaming switch and its report follow the
/// table, and the target's page shows them. A new one goes into the table too.
namespace TargetRows {

/// The colour of the bands; read opaque, whatever alpha is stored.
QColor DecodeOpaque(const Platform::SettingValue& stored);

inline const Preference<PictureSourceOption> Source{
    .Key = "SelectedOption", .Default = PictureSourceOption::System, .ReportedAs = "Option"};
inline const Preference<SlideshowTimingOption> Timing{.Key = "SlideshowTimingOption",
                                                      .Default = SlideshowTimingOption::OneHour};
inline const Preference<bool> IsRandom{.Key = "IsRandomSlideshow", .Default = false};
inline const Preference<bool> IsRecursive{.Key = "IsRecursiveSlideshow", .Default = false};
inline const Preference<PictureFitOption> Fit{.Key = "PictureFitOption", .Default = PictureFitOption::Fill};
/// The end of the pause during which the picture stays.
inline const DeviceValue<QDateTime> PauseEnd{.Key = "DelayUpdateExpireDate"};
inline const Preference<bool> HasOverlay{.Key = "HasOverlayDescription", .Default = false};
/// The colour around a picture that does not fill the display.
inline const Preference<QColor> FillColor{.Key = "FillColor", .Default = Qt::black, .Decode = DecodeOpaque};
// A switch leaves the change time behind.
inline const Preference<PictureChangeTimingOption> ChangeTiming{.Key = "ChangeTimeSelectedOption",
                                                                .Default = PictureChangeTimingOption::Automatic,
                                                                .Copy = KeptIn::ChosenCopyLeftBehind,
                                                                .ReportedIn = ReportPart::NotReported};
/// A time of day.
inline const Preference<std::chrono::milliseconds> ChangeTime{.Key = "CustomChangeTime",
                                                              .Default = std::chrono::hours(7),
                                                              .Copy = KeptIn::ChosenCopyLeftBehind,
                                                              .ReportedIn = ReportPart::NotReported};

/// In the order of the report.
inline const auto Table =
    std::tie(Source, Timing, IsRandom, IsRecursive, Fit, PauseEnd, HasOverlay, FillColor, ChangeTiming, ChangeTime);
using Values = RowValues<std::remove_const_t<decltype(Table)>>;

} // namespace TargetRows

/// All that is kept about one target: the desktop background or the lock screen.
class TargetSettings : public PreferenceGroup {
public:
    explicit TargetSettings(PersonalizationTarget target);

    PersonalizationTarget Target() const { return m_target; }

    // Any row of `TargetRows`, one at a time or all at once.
    using PreferenceGroup::Get;
    using PreferenceGroup::Set;
    TargetRows::Values ReadRows() const { return PreferenceGroup::ReadRows(TargetRows::Table); }

    /// The picture that the target shows, or null. Setting it raises `SettingsEvents::PictureChanging`.
    std::shared_ptr<Picture> CurrentImage() const;
    void SetCurrentImage(const std::shared_ptr<Picture>& picture);
    /// The same for the album picture that was chosen last.
    std::shared_ptr<Picture> CurrentLocalImage() const;
    void SetCurrentLocalImage(const std::shared_ptr<Picture>& picture);

    // The stored forms of the two. Setting them announces nothing.
    std::optional<Platform::SettingRecord> CurrentPictureRecord() const;
    void SetCurrentPictureRecord(const std::optional<Platform::SettingRecord>& record);
    std::optional<Platform::SettingRecord> CurrentLocalPictureRecord() const;
    void SetCurrentLocalPictureRecord(const std::optional<Platform::SettingRecord>& record);

    /// Plain paths first, then tokens; the Pictures library while there is no album.
    Core::AlbumFolders SlideshowDirectories() const;
    void SetSlideshowDirectories(const Core::AlbumFolders& albums);
    /// Each album by its `FolderReference::Identity`.
    QStringList SlideshowDisabledDirectories() const;
    void SetSlideshowDisabledDirectories(const QStringList& identities);
    Core::AlbumFolders SlideshowActiveDirectories() const;

    // The folder-relative ids of the album file that was shown last, and of its folder.
    QString LastLocalPicture() const;
    void SetLastLocalPicture(const QString& id);
    QString LastLocalFolder() const;
    void SetLastLocalFolder(const QString& id);

private:
    void Report() const override;

    PersonalizationTarget m_target;
};

} // namespace Orvinel::SolvaneApp::Data
