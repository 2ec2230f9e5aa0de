#pragma once

#include "app/models/BindableBase.h"
#include "data/Enums.h"
#include "platform/gui/SystemAppearance.h"

#include <QColor>
#include <QFont>
#include <QUrl>

namespace Orvinel::SolvaneApp::App {

/// Joins the user's choice of theme with the system's look. Theme makes the window's colours from it and takes its
/// fonts, and the packaged pictures come in the variant that suits them.
class ThemeService : public Orvinel::SolvaneApp::App::BindableBase {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool isDark READ IsDark NOTIFY isDarkChanged FINAL)
    Q_PROPERTY(bool isSystemDark READ IsSystemDark NOTIFY isSystemDarkChanged FINAL)
    Q_PROPERTY(bool isHighContrast READ IsHighContrast NOTIFY isHighContrastChanged FINAL)
    Q_PROPERTY(QColor accent READ Accent NOTIFY accentChanged FINAL)
    Q_PROPERTY(QUrl appLogo READ AppLogo NOTIFY appLogoChanged FINAL)
    Q_PROPERTY(bool isReady READ IsReady NOTIFY isReadyChanged FINAL)
    Q_PROPERTY(qreal pointSize READ PointSize NOTIFY pointSizeChanged FINAL)
    Q_PROPERTY(int iconSize READ IconSize CONSTANT FINAL)
    Q_PROPERTY(QFont body READ Body NOTIFY bodyChanged FINAL)
    Q_PROPERTY(QFont strong READ Strong NOTIFY strongChanged FINAL)
    Q_PROPERTY(QFont caption READ Caption NOTIFY captionChanged FINAL)
    Q_PROPERTY(QFont subtitle READ Subtitle NOTIFY subtitleChanged FINAL)
    Q_PROPERTY(QFont title READ Title NOTIFY titleChanged FINAL)

public:
    /// Starts with the stored choice.
    ThemeService();

    /// Applies a choice; the caller stores it.
    void ApplyTheme(Data::ThemeChoice theme);

    bool IsDark() const;
    /// Whatever the user chose for Solvane.
    bool IsSystemDark() const { return m_system.Current().IsDark; }
    bool IsHighContrast() const { return m_system.Current().IsHighContrast; }
    /// The system's accent, made as much darker or lighter as it takes to be read on the window.
    QColor Accent() const;

    /// Whether the system's look is known, so that the window can be shown in it.
    bool IsReady() const { return m_system.IsKnown(); }

    /// The variant of the packaged pictures: "standard", or in high contrast "white" on a light window and "high" on a
    /// dark one.
    QString Contrast() const { return m_contrast; }
    /// A packaged picture such as "Logo" or "SplashScreen" in the current contrast's variant. Throws for one that
    /// Solvane does not ship. The address is the window's, "image://picture/contrast-standard/Logo.svg"; the file is
    /// ":/icons" and its path.
    QUrl PictureUrl(const QString& key) const;
    QUrl AppLogo() const { return PictureUrl("Logo"); }

    /// The size of the window's text, in points: the system's, and at least 10.5.
    qreal PointSize() const { return m_pointSize; }
    /// The window's text styles: the system's font at the text's size or a multiple of it, rounded down to whole
    /// points.
    QFont Body() const { return m_body; }
    QFont Strong() const { return m_strong; }
    QFont Caption() const { return m_caption; }
    QFont Subtitle() const { return m_subtitle; }
    QFont Title() const { return m_title; }
    QList<QFont> TextStyles() const { return {m_body, m_strong, m_caption, m_subtitle, m_title}; }
    /// The size of the window's icons, in the pixels of a screen at a scale of 1.
    int IconSize() const { return 20; }

    /// High contrast has been turned on or off, or has gone from light to dark or back. Only a change is told.
    Event<bool> HighContrastChanged;

Q_SIGNALS:
    void isDarkChanged();
    void isSystemDarkChanged();
    void isHighContrastChanged();
    void accentChanged();
    void appLogoChanged();
    void isReadyChanged();
    void pointSizeChanged();
    void bodyChanged();
    void strongChanged();
    void captionChanged();
    void subtitleChanged();
    void titleChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Update();
    void UpdateFonts();

    Data::ThemeChoice m_theme;
    QString m_contrast;
    // As last announced.
    bool m_isDark = false;
    bool m_isSystemDark = false;
    bool m_isHighContrast = false;
    QColor m_accent;
    bool m_isReady = false;
    qreal m_pointSize = 0;
    QFont m_body;
    QFont m_strong;
    QFont m_caption;
    QFont m_subtitle;
    QFont m_title;
    Platform::SystemAppearance m_system;
    Subscription m_systemChanged;
};

} // namespace Orvinel::SolvaneApp::App
