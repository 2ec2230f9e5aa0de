/*
 * Declares the base for pages of daily pictures, whose properties read from a cached snapshot of
 * the settings rather than from the settings themselves. Every writable property goes through
 * Store, which writes and then lets FollowSettings renew the snapshot and emit the signals.
 * RowSignals ties each stored row to its signal, and the comparing, announcing and adopting of
 * values all walk that one table. A derived page extends FollowSettings and AdoptOutsideChanges
 * for settings of its own, and calls the base versions from them.
 */
#pragma once

#include "app/models/ChoiceItems.h"
#include "app/models/PictureDetails.h"
#include "app/models/PicturePageViewModel.h"
#include "data/settings/DailySourceSettings.h"
#include "sources/viewmodels/AutoSaveFolder.h"

namespace Orvinel::SolvaneApp::App {

namespace DailySourceRows = Data::DailySourceRows;

/// The page of a source of daily pictures: today's picture, and whether new ones are saved and announced.
class DailySourceViewModel : public Orvinel::SolvaneApp::App::PicturePageViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell makes a page's view model.")
    Q_PROPERTY(Orvinel::SolvaneApp::App::PictureDetails* picture READ Picture CONSTANT FINAL)
    Q_PROPERTY(
        Orvinel::SolvaneApp::App::FolderChooser* autoSaveImagesDirectory READ AutoSaveImagesDirectory CONSTANT FINAL)
    Q_PROPERTY(QVariantList timeItems READ TimeItems CONSTANT FINAL)
    Q_PROPERTY(bool isFetching MEMBER m_isFetching NOTIFY isFetchingChanged FINAL)
    Q_PROPERTY(
        bool isRoamingEnabled READ IsRoamingEnabled WRITE SetIsRoamingEnabled NOTIFY isRoamingEnabledChanged FINAL)
    Q_PROPERTY(bool isAutoSaveImage READ IsAutoSaveImage WRITE SetIsAutoSaveImage NOTIFY isAutoSaveImageChanged FINAL)
    Q_PROPERTY(bool isNewPictureAnnounced READ IsNewPictureAnnounced WRITE SetIsNewPictureAnnounced NOTIFY
                   isNewPictureAnnouncedChanged FINAL)
    Q_PROPERTY(
        int selectedTimeItem READ SelectedTimeItem WRITE SetSelectedTimeItem NOTIFY selectedTimeItemChanged FINAL)
    Q_PROPERTY(bool isTimeForAlertCustomized READ IsTimeForAlertCustomized NOTIFY isTimeForAlertCustomizedChanged FINAL)
    Q_PROPERTY(int customTimeForAlert READ CustomTimeForAlert WRITE SetCustomTimeForAlert NOTIFY
                   customTimeForAlertChanged FINAL)

public:
    // The type selects the settings that the page reads and writes for its whole life.
    explicit DailySourceViewModel(Data::PictureType type);

    PictureDetails* Picture() const override { return m_picture.get(); }
    // The page keeps ownership; the pointer is valid only as long as the page is.
    FolderChooser* AutoSaveImagesDirectory() const { return m_autosaveFolder.get(); }
    Choices TimeItems() const;

    bool IsRoamingEnabled() const { return m_isRoamingEnabled; }
    // Selects the store that the settings come from, so the other properties may change along with
    // this one.
    void SetIsRoamingEnabled(bool value);

    bool IsAutoSaveImage() const { return m_uses[DailySourceRows::IsAutoSave]; }
    // The getter gives the new value only after the write has succeeded and the snapshot has been
    // renewed.
    void SetIsAutoSaveImage(bool value) { Store(DailySourceRows::IsAutoSave, value); }

    bool IsNewPictureAnnounced() const { return m_uses[DailySourceRows::IsNewPictureAnnounced]; }
    void SetIsNewPictureAnnounced(bool value) { Store(DailySourceRows::IsNewPictureAnnounced, value); }
    int SelectedTimeItem() const { return static_cast<int>(m_uses[DailySourceRows::AlertTiming]); }
    // Takes the number of a TimeAlertOption, cast without a range check, so callers should pass
    // values from TimeItems.
    void SetSelectedTimeItem(int option);
    bool IsTimeForAlertCustomized() const { return IsTimeForAlertCustomizedIn(m_uses); }
    /// In minutes since midnight.
    int CustomTimeForAlert() const;
    // Minutes since midnight, as the getter gives them; a value equal to the one shown is not
    // stored.
    void SetCustomTimeForAlert(int minutes);

    /// Opens the viewer on today's picture.
    Q_INVOKABLE void picturePreview();

    void Shown(const QVariant& parameter, PageArrival mode) override;
    // Adopts and follows changes made elsewhere, then checks the folder and the picture as Shown
    // does.
    void Refresh() override;
    void SendTelemetryData() override;
    // Ends the subscriptions, so events no longer reach the page after this.
    void Closing() override;

Q_SIGNALS:
    void isFetchingChanged();
    void isRoamingEnabledChanged();
    void isAutoSaveImageChanged();
    void isNewPictureAnnouncedChanged();
    void selectedTimeItemChanged();
    void isTimeForAlertCustomizedChanged();
    void customTimeForAlertChanged();

protected:
    /// Writes to the settings, and follows them.
    void Store(const std::function<void()>& write);
    /// Writes the row, and follows what it changes.
    template <typename Value>
    void Store(const Data::Preference<Value>& row, const std::type_identity_t<Value>& value)
    {
        // Value is deduced from the row alone, because the second parameter does not take part in
        // deduction; the argument is converted to the row's type.
        Store([&] { SourceSettings().Set(row, value); });
    }
    /// Shows what is stored, and does what its difference from the values shown so far calls for.
    virtual void FollowSettings();
    /// Stores again what was changed elsewhere since it was shown, as the page's own choice.
    virtual void AdoptOutsideChanges();

private:
    using Uses = DailySourceRows::UseValues;

    /// Each row that a property shows, with that property's signal.
    static auto RowSignals()
    {
        // A new row with a property belongs here, or its changes are neither detected nor
        // announced. Each entry points to the row object itself, which the users of the table
        // dereference.
        return std::tuple(
            std::pair(&DailySourceRows::IsAutoSave, &DailySourceViewModel::isAutoSaveImageChanged),
            std::pair(&DailySourceRows::IsNewPictureAnnounced, &DailySourceViewModel::isNewPictureAnnouncedChanged),
            std::pair(&DailySourceRows::AlertTiming, &DailySourceViewModel::selectedTimeItemChanged),
            std::pair(&DailySourceRows::AlertTime, &DailySourceViewModel::customTimeForAlertChanged));
    }

    static bool IsTimeForAlertCustomizedIn(const Uses& uses)
    {
        // Takes the uses as a parameter so that AnnounceUses can ask the same of the old snapshot
        // and the new one.
        return uses[DailySourceRows::AlertTiming] == Data::TimeAlertOption::SpecificTime;
    }
    Data::DailySourceSettings& SourceSettings() const;
    /// Whether any row of the uses reads otherwise in `other`.
    bool Differs(const Uses& other) const;
    // Expects m_uses to hold the new values already, with the previous ones passed in.
    void AnnounceUses(const Uses& old);
    void ShowCurrentPicture();
    void CheckFolderAndPicture();
    // Does nothing while another fetch of this page is running.
    QCoro::Task<> FetchAsync();

    // The limit matters only if new pictures are announced or saved; with both off the banner
    // stays hidden.
    bool IsNotLimitedConnectionRequired() const override { return IsNewPictureAnnounced() || IsAutoSaveImage(); }

    Data::PictureType m_type;
    bool m_isRoamingEnabled;
    // The values as last shown. Replacing them anywhere but in FollowSettings would lose the
    // difference that its signals and follow-up work rest on.
    Uses m_uses;
    bool m_isFetching = false;
    // Created before the constructor's body runs, so the handlers subscribed there find it in
    // place.
    std::shared_ptr<PictureDetails> m_picture = MakeModel<PictureDetails>();
    std::shared_ptr<AutoSaveFolder> m_autosaveFolder;
    // Declared last and so destroyed first, while the members that the handlers use still exist.
    std::vector<Subscription> m_subscriptions;
};

} // namespace Orvinel::SolvaneApp::App
