/*
 * Fills the table of pages with entries that share one test layout and whose models record the
 * calls made to them. Create builds a model for its page type, the model's object name becomes the
 * prefix of each note, and a test collects the notes with TakeCalls. The notes, Parameter and
 * Broken are static, so they belong to the process and not to one ProbePages object.
 */
#pragma once

#include "app/models/PageViewModel.h"
#include "app/shell/Pages.h"
#include "platform/base/Text.h"

namespace Orvinel::SolvaneApp::Testing {

/// Replaces Solvane's pages with ones that write down what the shell asks of them.
class ProbePages {
public:
    /// The layout is a file of tests/app/layouts.
    explicit ProbePages(const QString& layout = "Probe")
    {
        using enum App::PageType;
        using Core::PageKey;
        const QString address = QUrl::fromLocalFile(SOLVANE_TEST_LAYOUTS "/" + layout).toString();
        // The whole table is replaced, so the object has to exist before a window looks up its
        // pages.
        App::Pages::All() = {
            {BackgroundPage, address, Create<BackgroundPage>, PageKey::Background, "background"},
            {LockscreenPage, address, Create<LockscreenPage>, PageKey::Lockscreen, "lockscreen"},
            {BingImagePage, address, Create<BingImagePage>, PageKey::BingImage, "sunrise"},
            {WinSpotlightImagePage, address, Create<WinSpotlightImagePage>, PageKey::WinSpotlightImage, "spotlight"},
            {NetworkPage, address, Create<NetworkPage>, PageKey::Network, "network"},
            {AboutPage, address, Create<AboutPage>, PageKey::About, "information"},
            {DonationPage, address, Create<DonationPage>, PageKey::Donation, "heart"},
            {PictureOverlayPage, address, Create<PictureOverlayPage>},
            {PicturePage, address, Create<PicturePage>},
            {AppUpdatePage, address, Create<AppUpdatePage>},
        };
    }

    /// What has been asked since the last call, as in "NetworkPage.Closing".
    static QStringList TakeCalls() { return std::exchange(calls, {}); }

    /// Of the page that was made or updated last.
    static inline QVariant Parameter;
    /// This page cannot be made.
    static inline std::optional<App::PageType> Broken;

private:
    class Model : public App::PageViewModel {
    public:
        // The name of the page type is what Note puts before the dot.
        explicit Model(App::PageType type) { setObjectName(ToText(type)); }

        void Shown(const QVariant& parameter, App::PageArrival mode) override
        {
            Parameter = parameter;
            // The note is the name of the arrival mode, not "Shown", so a test can tell how the
            // page was reached.
            Note(ToText(mode));
        }

        bool UpdateView(const QVariant& parameter) override
        {
            Parameter = parameter;
            Note("UpdateView");
            return true;
        }

        void Refresh() override { Note("Refresh"); }
        void ReturnedTo() override { Note("ReturnedTo"); }
        void SendTelemetryData() override { Note("SendTelemetryData"); }
        void Closing() override { Note("Closing"); }

    private:
        void Note(const QString& call) const { calls.append(objectName() + '.' + call); }
    };

    // The page type is a template argument because the table calls its creator with the page's
    // parameter alone.
    template <App::PageType Page>
    static std::shared_ptr<App::PageViewModel> Create(const QVariant&)
    {
        // An empty Broken equals no page type. The throw comes before a model exists, so a broken
        // page leaves no note.
        if (Broken == Page)
            throw Exception("It is broken.");
        return App::MakeModel<Model>(Page);
    }

    static inline QStringList calls;
};

} // namespace Orvinel::SolvaneApp::Testing
