#pragma once

#include "app/models/PictureDetails.h"

namespace Orvinel::SolvaneApp::App {

/// The picture that a target shows.
class TargetPictureViewModel : public Orvinel::SolvaneApp::App::PictureDetails {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a page's view model.")

public:
    explicit TargetPictureViewModel(Data::PersonalizationTarget target);

    /// Opens the viewer to choose one of the service's pictures for the target.
    Q_INVOKABLE void choose();
    /// Opens the viewer on the picture; with a daily source, on those before it too.
    Q_INVOKABLE void showHistory();

    void Refresh();

private:
    void OpenViewerFor(ViewerMode mode);

    Data::PersonalizationTarget m_target;
};

} // namespace Orvinel::SolvaneApp::App
