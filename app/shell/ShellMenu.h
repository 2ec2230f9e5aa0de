#pragma once

#include "app/shell/ShellMenuItem.h"
#include "app/shell/ShownMenuItems.h"
#include "platform/base/Event.h"

namespace Orvinel::SolvaneApp::App {

/// The menu.
class ShellMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator has the one menu.")
    Q_PROPERTY(Orvinel::SolvaneApp::App::ShownMenuItems* settingsItems READ ShownSettingsItems CONSTANT FINAL)
    Q_PROPERTY(Orvinel::SolvaneApp::App::ShownMenuItems* footerItems READ ShownFooterItems CONSTANT FINAL)

public:
    ShellMenu();

    /// Every entry, shown or not.
    QList<ShellMenuItem*> SettingsItems() const { return m_pages; }
    QList<ShellMenuItem*> FooterItems() const { return {m_healthItem, m_appUpdateItem}; }
    ShownMenuItems* ShownSettingsItems() const { return m_shownSettingsItems; }
    ShownMenuItems* ShownFooterItems() const { return m_shownFooterItems; }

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
    /// Shows or hides the donation, health and update entries as things stand.
    void RefreshVisibility();
    void RefreshDonationItem();
    void RefreshAppUpdateItem(AppUpdateState state);

    /// The folder of the pictures last given, none at first.
    QString m_contrastFolder;
    QList<ShellMenuItem*> m_pages;
    ShellMenuItem* m_healthItem;
    ShellMenuItem* m_appUpdateItem;
    ShownMenuItems* m_shownSettingsItems;
    ShownMenuItems* m_shownFooterItems;
    Subscription m_healthChanged;
    Subscription m_updateStateChanged;
};

} // namespace Orvinel::SolvaneApp::App
