/*
 * Fills in an entry's starting name and visibility and looks up its texts by key.
 */
#include "app/shell/ShellMenuItem.h"

#include "core/Texts.h"

namespace Orvinel::SolvaneApp::App {

using namespace Core;

// An entry with a target page starts visible, one without starts hidden.
ShellMenuItem::ShellMenuItem(QObject* menu, PageKey key, QString icon, std::optional<PageType> target)
    : BindableBase(menu)
    , Key(key)
    , Icon(std::move(icon))
    , TargetViewType(target)
    , m_isVisible(IsNavigationMenu())
{
    RefreshName();
}

QString ShellMenuItem::KeyName() const
{
    return ToText(Key);
}

// The update entry has a title of its own; other names come from "SettingsItem_" plus the key.
void ShellMenuItem::RefreshName()
{
    SetProperty(m_name,
                Key == PageKey::AppUpdate ? Texts::Get("AppUpdateManagement_UpdateAvailableTitle")
                                          : Texts::Get("SettingsItem_" + KeyName()),
                &ShellMenuItem::nameChanged);
}

} // namespace Orvinel::SolvaneApp::App
