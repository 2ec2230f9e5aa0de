/*
 * Declares the view model of the page that follows an installation. One Stage decides the title
 * and the aborted and finished flags, so these cannot contradict each other. The status text, the
 * progress and the mandatory flag are kept beside it and filled by the private handlers. The page
 * acts through retry(), cancel() and leave().
 */
#pragma once

#include "app/helpers/Links.h"
#include "app/models/PageViewModel.h"
#include "platform/base/Event.h"
#include "platform/store/Store.h"

namespace Orvinel::SolvaneApp::App {

/// Follows an installation of updates. It holds the user only while one runs, or a mandatory one has failed.
class AppUpdateViewModel : public Orvinel::SolvaneApp::App::PageViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell makes a page's view model.")
    Q_PROPERTY(QString title READ Title NOTIFY titleChanged FINAL)
    Q_PROPERTY(QString status READ Status NOTIFY statusChanged FINAL)
    Q_PROPERTY(double totalDownloadProgress READ TotalDownloadProgress NOTIFY totalDownloadProgressChanged FINAL)
    Q_PROPERTY(bool isAborted READ IsAborted NOTIFY isAbortedChanged FINAL)
    Q_PROPERTY(bool isFinished READ IsFinished NOTIFY isFinishedChanged FINAL)
    Q_PROPERTY(bool hasMandatoryUpdates READ HasMandatoryUpdates NOTIFY hasMandatoryUpdatesChanged FINAL)
    Q_PROPERTY(QUrl changelogUrl READ ChangelogUrl CONSTANT FINAL)

public:
    AppUpdateViewModel();

    QString Title() const;
    QString Status() const { return m_status; }
    double TotalDownloadProgress() const { return m_totalDownloadProgress; }
    bool IsAborted() const { return m_stage == Stage::Aborted; }
    /// Nothing is left to do here.
    bool IsFinished() const { return m_stage == Stage::Updated || m_stage == Stage::NoStore; }
    /// One of them has failed.
    bool HasMandatoryUpdates() const { return m_hasMandatoryUpdates; }
    QUrl ChangelogUrl() const { return Links::Changelog(); }

    Q_INVOKABLE void retry();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void leave();

    // Without a store no event may ever come, so the page checks for one as soon as it is shown.
    void Shown(const QVariant&, PageArrival) override { ShowIfNoStore(); }
    // The handlers hold a plain pointer to this object, so they are dropped when the page closes.
    void Closing() override { m_subscriptions.clear(); }

Q_SIGNALS:
    void titleChanged();
    void statusChanged();
    void totalDownloadProgressChanged();
    void isAbortedChanged();
    void isFinishedChanged();
    void hasMandatoryUpdatesChanged();

private:
    // Title() uses these values as indexes into its list of keys, so a new stage needs a key at
    // the same place.
    enum class Stage { Running, Aborted, Updated, NoStore };

    void OnProgress(const Platform::PackageProgress& status, bool hasMandatoryUpdates);
    void OnAbort();
    void OnStateChange(AppUpdateState state);

    void Show(Stage stage, const QString& status);
    bool ShowIfNoStore();

    Stage m_stage = Stage::Running;
    QString m_status;
    double m_totalDownloadProgress = 0;
    // Set by OnAbort(), and cleared when the next check or installation begins.
    bool m_hasMandatoryUpdates = false;
    std::vector<Subscription> m_subscriptions;
};

} // namespace Orvinel::SolvaneApp::App
