#pragma once

#include <QObject>
#include <QUrl>

namespace Orvinel::SolvaneApp::App {

/// A link beside a settings page.
struct PageLink {
    Q_GADGET
    Q_PROPERTY(QString icon MEMBER Icon CONSTANT FINAL)
    Q_PROPERTY(QString hyperlinkTitle MEMBER HyperlinkTitle CONSTANT FINAL)
    Q_PROPERTY(QUrl hyperlinkUrl MEMBER HyperlinkUrl CONSTANT FINAL)
    Q_PROPERTY(QString hyperlinkTag MEMBER HyperlinkTag CONSTANT FINAL)

public:
    QString Icon;
    QString HyperlinkTitle;
    QUrl HyperlinkUrl;
    /// What a click is reported as.
    QString HyperlinkTag;

    bool operator==(const PageLink&) const = default;
};

} // namespace Orvinel::SolvaneApp::App
