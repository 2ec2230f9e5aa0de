#pragma once

#include <QObject>
#include <QUrl>

namespace Orvinel::SolvaneApp::App {

/// A link beside a settings page.
struct RightPaneItem {
    Q_GADGET
    Q_PROPERTY(QString Icon MEMBER Icon CONSTANT)
    Q_PROPERTY(QString HyperlinkTitle MEMBER HyperlinkTitle CONSTANT)
    Q_PROPERTY(QUrl HyperlinkUrl MEMBER HyperlinkUrl CONSTANT)
    Q_PROPERTY(QString HyperlinkTag MEMBER HyperlinkTag CONSTANT)

public:
    QString Icon;
    QString HyperlinkTitle;
    QUrl HyperlinkUrl;
    /// What a click is reported as.
    QString HyperlinkTag;

    bool operator==(const RightPaneItem&) const = default;
};

} // namespace Orvinel::SolvaneApp::App
