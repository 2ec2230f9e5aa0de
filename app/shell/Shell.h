#pragma once

#include "app/dialogs/Dialog.h"
#include "app/infrastructure/ThemeService.h"
#include "app/shell/Navigator.h"

#include <QColor>

namespace Orvinel::SolvaneApp::App {

/// What every layout can reach.
class Shell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Orvinel::SolvaneApp::App::ThemeService* theme READ Theme CONSTANT FINAL)
    Q_PROPERTY(Orvinel::SolvaneApp::App::Navigator* navigation READ Navigation CONSTANT FINAL)
    Q_PROPERTY(Orvinel::SolvaneApp::App::Dialog* currentDialog READ CurrentDialog NOTIFY dialogChanged FINAL)

public:
    Shell();

    ThemeService* Theme() const;
    Navigator* Navigation() const;
    Dialog* CurrentDialog() const;

    /// Only http and https addresses are opened.
    Q_INVOKABLE void openLink(const QUrl& address) const;
    /// For a key such as "SystemNetworkSettings".
    Q_INVOKABLE void openSystemSetting(const QString& key) const;
    Q_INVOKABLE void trackHyperlinkClick(const QString& tag) const;
    Q_INVOKABLE void goHome() const;
    /// The address of one of the drawings in app/icons in a colour, or none for no name.
    Q_INVOKABLE QUrl iconSource(const QString& name, const QColor& color) const;

Q_SIGNALS:
    void dialogChanged();

private:
    Subscription m_dialogChanged;
};

} // namespace Orvinel::SolvaneApp::App
