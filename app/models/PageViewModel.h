#pragma once

#include "app/Enums.h"
#include "app/models/BindableBase.h"

#include <QVariant>

namespace Orvinel::SolvaneApp::App {

/// What the shell expects of every page. A page is a view model and a layout that receives it as `model`; both are made
/// anew for each visit, and app/shell/Pages.cpp names them.
class PageViewModel : public Orvinel::SolvaneApp::App::BindableBase {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList pageLinks READ PageLinks CONSTANT FINAL)

public:
    /// Comes before the layout is made, and is the place to start work with `Run`.
    virtual void Shown(const QVariant& /*parameter*/, PageArrival) {}

    /// The page is asked for while it is shown. False has it made anew.
    virtual bool UpdateView(const QVariant& /*parameter*/) { return true; }

    /// The page comes back into view, and reads its settings again. A new page is not refreshed.
    virtual void Refresh() {}

    /// The user has gone back to this page.
    virtual void ReturnedTo() {}

    /// Reports the page's settings group.
    virtual void SendTelemetryData() {}

    /// The page is being left. Its view model lives on for as long as its work does.
    virtual void Closing() { SendTelemetryData(); }

    /// The link to the frequently asked questions, where there is a help site.
    QVariantList PageLinks() const;

protected:
    virtual QString HelpLinkTag() const { return "FAQ"; }
};

} // namespace Orvinel::SolvaneApp::App
