#pragma once

#include "core/Enums.h"
#include "data/settings/PreferenceGroup.h"

namespace Orvinel::SolvaneApp::Data {

/// What concerns the application as a whole.
class GeneralSettings : public PreferenceGroup {
public:
    static constexpr float PreviewPercent = 0.277F;

    GeneralSettings();

    // The names of the picture caches in the local folder.
    static QString LocalPicturesRootDirectoryPath() { return "LocalPic"; }
    static QString BingPicturesRootDirectoryPath() { return "Bing"; }
    static QString WinSpotlightPicturesRootDirectoryPath() { return "WinSpotlight"; }
    static QString RootDirectoryPath(PictureType type);

    /// In pixels; 1920 x 1080 until the window has measured it.
    QSize DisplaySize() const;
    /// A new size is reported at once.
    void SetDisplaySize(QSize size);
    QSizeF DisplayPreviewSize() const;

    /// A background task's message to the window.
    QString MessageFromTask() const;
    /// A text that is not blank signals changed data to every process, also when it was there already.
    void SetMessageFromTask(const QString& data);

    Data::ThemeChoice ThemeChoice() const;
    void SetThemeChoice(Data::ThemeChoice theme);

    Core::PrivacyMode PrivacyMode() const;
    void SetPrivacyMode(Core::PrivacyMode mode);
    /// Outside the stable ring the privacy mode is always Full.
    void InitializePrivacy();

    bool IsDonationMenuShown() const;
    void SetIsDonationMenuShown(bool value);

    /// No update check is made before this moment.
    QDateTime DismissUpdateCheckTo() const;
    void SetDismissUpdateCheckTo(const QDateTime& moment);

    /// The release channel.
    QString Audience() const;
    void SetAudience(const QString& audience);

private:
    void Report() const override;
};

} // namespace Orvinel::SolvaneApp::Data
