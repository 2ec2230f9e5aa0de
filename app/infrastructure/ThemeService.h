#pragma once

#include "app/models/BindableBase.h"
#include "data/Enums.h"
#include "platform/gui/SystemAppearance.h"

#include <QColor>

namespace Orvinel::SolvaneApp::App {

/// Joins the user's choice of theme with the system's look. Theme.qml makes the window's colours from it.
class ThemeService : public BindableBase {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool IsDark READ IsDark NOTIFY PropertyChanged)
    Q_PROPERTY(bool IsSystemDark READ IsSystemDark NOTIFY PropertyChanged)
    Q_PROPERTY(bool IsHighContrast READ IsHighContrast NOTIFY PropertyChanged)
    Q_PROPERTY(QColor Accent READ Accent NOTIFY PropertyChanged)

public:
    /// Starts with the stored choice.
    ThemeService();

    /// Applies a choice; the caller stores it.
    void UpdateAppTheme(Data::ApplicationTheme theme) { SetProperty(m_theme, theme); }

    bool IsDark() const;
    /// Whatever the user chose for Solvane.
    bool IsSystemDark() const { return m_system.Current().IsDark; }
    bool IsHighContrast() const { return m_system.Current().IsHighContrast; }
    /// The system's accent, made as much darker or lighter as it takes to be read on the window.
    QColor Accent() const;

    /// Whether the system's look is known, so that the window can be shown in it.
    bool IsReady() const { return m_system.IsKnown(); }

private:
    Data::ApplicationTheme m_theme;
    Platform::SystemAppearance m_system;
    Subscription m_systemChanged;
};

} // namespace Orvinel::SolvaneApp::App
