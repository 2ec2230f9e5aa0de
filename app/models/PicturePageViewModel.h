#pragma once

#include "app/models/BaseNetworkViewModel.h"
#include "app/models/PictureDetails.h"

namespace Orvinel::SolvaneApp::App {

/// A page under one picture, which the viewer opens from and closes back onto.
class PicturePageViewModel : public Orvinel::SolvaneApp::App::BaseNetworkViewModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual PictureDetails* Picture() const = 0;

    /// The picture slides back into its place from the closing viewer.
    void ReturnedTo() final { Q_EMIT Picture()->viewerClosed(); }
};

} // namespace Orvinel::SolvaneApp::App
