#pragma once

#include "app/shell/ShellMenuItem.h"
#include "platform/base/Event.h"

namespace Orvinel::SolvaneApp::App {

/// The menu.
class ShellMenu : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QList<QObject*> settingsItems READ SettingsItems CONSTANT FINAL)
    Q_PROPERTY(QList<QObject*> footerItems READ FooterItems CONSTANT FINAL)

public:
    ShellMenu();

    QList<QObject*> SettingsItems() const { return {m_pages.begin(), m_pages.end()}; }
    QList<QObject*> FooterItems() const { return {m_healthItem, m_appUpdateItem}; }

    /// Looks again at which pages are pinned and which entries are shown.
    Q_INVOKABLE void refresh();
    /// Reads the entries' names again.
    void RefreshUI();
    /// Gives every entry its picture for the contrast.
    void RefreshHighContrastTheme(bool isHighContrast);

    /// Selects the entry of a page, and records it. A page without an entry changes nothing.
    void UpdateSelectedMenuItemFrom(PageType page);

    /// The user chose an entry.
    Q_INVOKABLE void invoke(Orvinel::SolvaneApp::App::ShellMenuItem* item);
    Q_INVOKABLE void pinPage(Orvinel::SolvaneApp::App::ShellMenuItem* item);
    Q_INVOKABLE void unpinPage(Orvinel::SolvaneApp::App::ShellMenuItem* item);

private:
    void RefreshDonationItem();
    void RefreshAppUpdateItem(AppUpdateState state);

    /// The folder of the pictures last given, none at first.
    QString m_contrastFolder;
    QList<ShellMenuItem*> m_pages;
    ShellMenuItem* m_healthItem;
    ShellMenuItem* m_appUpdateItem;
    Subscription m_healthChanged;
    Subscription m_updateStateChanged;
};

} // namespace Orvinel::SolvaneApp::App
