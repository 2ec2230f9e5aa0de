/*
 * Holds one menu entry: a key, icon and target page that never change, and a picture, name, pin,
 * selection and visibility that do. Each changing value goes through SetProperty together with its
 * signal, which is how QML bindings follow it. ShownMenuItems listens to the visibility signal to
 * add or remove the entry's row.
 */
#pragma once

#include "app/Enums.h"
#include "app/models/BindableBase.h"
#include "core/Enums.h"

#include <QUrl>

#include <optional>

namespace Orvinel::SolvaneApp::App {

/// One entry of the menu: a page, or at the menu's foot something that wants attention.
class ShellMenuItem : public Orvinel::SolvaneApp::App::BindableBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu makes its entries.")
    Q_PROPERTY(QString icon MEMBER Icon CONSTANT FINAL)
    Q_PROPERTY(QUrl iconUrl READ IconUrl NOTIFY iconUrlChanged FINAL)
    Q_PROPERTY(QString keyName READ KeyName CONSTANT FINAL)
    Q_PROPERTY(bool isNavigationMenu READ IsNavigationMenu CONSTANT FINAL)
    Q_PROPERTY(QString name READ Name NOTIFY nameChanged FINAL)
    Q_PROPERTY(bool isPin READ IsPin NOTIFY isPinChanged FINAL)
    Q_PROPERTY(bool isSelected READ IsSelected NOTIFY isSelectedChanged FINAL)
    Q_PROPERTY(bool isVisible READ IsVisible NOTIFY isVisibleChanged FINAL)

public:
    ShellMenuItem(QObject* menu, Core::PageKey key, QString icon, std::optional<PageType> target = {});

    const Core::PageKey Key;
    const QString Icon;
    // Must stay declared before m_isVisible, whose initialiser asks IsNavigationMenu(): members
    // are initialised in the order of declaration.
    const std::optional<PageType> TargetViewType;

    QString KeyName() const;
    bool IsNavigationMenu() const { return TargetViewType.has_value(); }

    /// The entry's picture in the current contrast, within the icon folder, as in "ContrastHigh/Warning.svg".
    QUrl IconUrl() const { return m_iconUrl; }
    void SetIconUrl(const QUrl& value) { SetProperty(m_iconUrl, value, &ShellMenuItem::iconUrlChanged); }

    QString Name() const { return m_name; }
    // The name is stored as finished text, so this has to run again before it can follow a change
    // of language.
    void RefreshName();

    /// Whether the page has a launcher of its own.
    bool IsPin() const { return m_isPin; }
    void SetIsPin(bool value) { SetProperty(m_isPin, value, &ShellMenuItem::isPinChanged); }

    bool IsSelected() const { return m_isSelected; }
    // Changes this entry alone; clearing the entry selected before is up to the caller.
    void SetIsSelected(bool value) { SetProperty(m_isSelected, value, &ShellMenuItem::isSelectedChanged); }

    bool IsVisible() const { return m_isVisible; }
    void SetIsVisible(bool value) { SetProperty(m_isVisible, value, &ShellMenuItem::isVisibleChanged); }

Q_SIGNALS:
    void iconUrlChanged();
    void nameChanged();
    void isPinChanged();
    void isSelectedChanged();
    void isVisibleChanged();

private:
    // Empty until SetIconUrl is first called.
    QUrl m_iconUrl;
    QString m_name;
    bool m_isPin = false;
    bool m_isSelected = false;
    bool m_isVisible;
};

} // namespace Orvinel::SolvaneApp::App
