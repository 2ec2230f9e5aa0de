#pragma once

#include "app/models/BindableBase.h"
#include "personalization/UpdateGate.h"
#include "personalization/viewmodels/PictureSource.h"

namespace Orvinel::SolvaneApp::Data {
class Picture;
}

namespace Orvinel::SolvaneApp::App {

/// Brings what a target shows in line with its settings, at once. Nothing here is waited for, and what has been
/// started ends properly even after the page or the window has gone.
class TargetUpdater : public BindableBase {
    Q_OBJECT
    Q_PROPERTY(bool isUpdating READ IsUpdating NOTIFY isUpdatingChanged FINAL)
    Q_PROPERTY(QString problem READ Problem NOTIFY problemChanged FINAL)

public:
    explicit TargetUpdater(Data::PersonalizationTarget target);

    /// Applies the service's picture that is due, or the one that is kept or paused on. `force` fetches it again.
    void UpdatePicture(bool force) { Start(UpdatePictureAsync(force)); }
    /// Shows the next album picture if it is due or forced; during a pause, the present one again.
    void UpdateSlideshow(bool force) { Start(UpdateSlideshowAsync(force)); }
    /// Shows the next album picture if it is due, and else the last one.
    void StartSlideshow() { Start(StartSlideshowAsync()); }
    /// Renders the present picture anew, and applies it.
    void Render() { Start(RenderAsync()); }
    void Browse() { Start(BrowseAsync()); }
    /// For a target that no longer shows a service's pictures.
    void ForgetDailyPicture();

    /// Drops the updates and renderings that are asked for from now on.
    void Close() { m_gate.Close(); }

    bool IsUpdating() const { return m_running > 0; }

    /// Why the latest change did not reach the screen, in words for the user; empty when it did.
    QString Problem() const { return m_problem; }
    void ClearProblem() { SetProperty(m_problem, {}, &TargetUpdater::problemChanged); }

Q_SIGNALS:
    void isUpdatingChanged();
    void problemChanged();

private:
    void Start(QCoro::Task<> work);
    QCoro::Task<> UpdatePictureAsync(bool force);
    QCoro::Task<bool> ApplyDailyPictureAsync(bool force);
    QCoro::Task<> UpdateSlideshowAsync(bool force);
    QCoro::Task<> StartSlideshowAsync();
    QCoro::Task<> RenderAsync();
    QCoro::Task<> BrowseAsync();

    PictureSource Source() const;
    bool IsPaused() const;
    [[nodiscard]] auto MarkBusy();
    void CountRunning(int change);
    void Conclude(PictureSource source, bool isApplied, const QString& otherReason = {});

    Data::PersonalizationTarget m_target;
    UpdateGate m_gate;
    int m_running = 0;
    bool m_isRenderingDue = false;
    QString m_problem;
};

} // namespace Orvinel::SolvaneApp::App
