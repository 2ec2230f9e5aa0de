#include "app/infrastructure/ThemeService.h"

#include "data/settings/Settings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <cmath>

namespace Orvinel::SolvaneApp::App {

using Data::ThemeChoice;

namespace {

const QColor OwnAccent(0x35, 0x63, 0xd9);

/// As the web's accessibility guidelines reckon it: 0 is black, 1 white.
float Luminance(const QColor& color)
{
    const auto linear = [](float part) {
        return part <= 0.04045F ? part / 12.92F : std::pow((part + 0.055F) / 1.055F, 2.4F);
    };
    return 0.2126F * linear(color.redF()) + 0.7152F * linear(color.greenF()) + 0.0722F * linear(color.blueF());
}

/// The system's font at a multiple of the text's size, rounded down to whole points.
QFont Scaled(QFont font, qreal pointSize, qreal scale, QFont::Weight weight)
{
    font.setPointSize(static_cast<int>(pointSize * scale));
    font.setWeight(weight);
    return font;
}

} // namespace

ThemeService::ThemeService()
    : m_theme(Data::Settings::GeneralSettings().ThemeChoice())
    , m_systemChanged(m_system.Changed.Subscribe([this] { Update(); }))
{
    Update();
    UpdateFonts();
    // The system's font can change while the window is open.
    qGuiApp->installEventFilter(this);
}

bool ThemeService::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qGuiApp && event->type() == QEvent::ApplicationFontChange)
        UpdateFonts();
    return false;
}

void ThemeService::ApplyTheme(ThemeChoice theme)
{
    if (m_theme == theme)
        return;
    m_theme = theme;
    Update();
}

/// The system names no high-contrast scheme that could be asked whether it is the white one: the portal has only a
/// flag, and GNOME's themes are "HighContrast" and its inverse. What the window paints decides instead, so that the
/// pictures stand out from it whichever way the user's own choice of theme turns it.
void ThemeService::Update()
{
    const QString contrast = !IsHighContrast() ? "standard" : IsDark() ? "high" : "white";
    // Set first, so that whoever hears of the others reads the pictures of the new contrast.
    const bool isNewContrast = std::exchange(m_contrast, contrast) != contrast;
    SetProperty(m_isDark, IsDark(), &ThemeService::isDarkChanged);
    SetProperty(m_isSystemDark, IsSystemDark(), &ThemeService::isSystemDarkChanged);
    SetProperty(m_isHighContrast, IsHighContrast(), &ThemeService::isHighContrastChanged);
    SetProperty(m_accent, Accent(), &ThemeService::accentChanged);
    SetProperty(m_isReady, IsReady(), &ThemeService::isReadyChanged);
    if (isNewContrast) {
        Q_EMIT appLogoChanged();
        HighContrastChanged.Raise(IsHighContrast());
    }
}

void ThemeService::UpdateFonts()
{
    const QFont system = QGuiApplication::font();
    const qreal pointSize = std::max(10.5, system.pointSizeF());
    SetProperty(m_pointSize, pointSize, &ThemeService::pointSizeChanged);
    SetProperty(m_body, Scaled(system, pointSize, 1, QFont::Normal), &ThemeService::bodyChanged);
    SetProperty(m_strong, Scaled(system, pointSize, 1, QFont::DemiBold), &ThemeService::strongChanged);
    SetProperty(m_caption, Scaled(system, pointSize, 0.88, QFont::Normal), &ThemeService::captionChanged);
    SetProperty(m_subtitle, Scaled(system, pointSize, 1.35, QFont::DemiBold), &ThemeService::subtitleChanged);
    SetProperty(m_title, Scaled(system, pointSize, 1.85, QFont::DemiBold), &ThemeService::titleChanged);
}

QUrl ThemeService::PictureUrl(const QString& key) const
{
    const QString name = Format("contrast-{0}/{1}.svg", m_contrast, key);
    if (!QFileInfo::exists(":/icons/" + name))
        throw Exception(Format("Solvane has no picture {0}.", key));
    return QUrl("image://picture/" + name);
}

bool ThemeService::IsDark() const
{
    return m_theme == ThemeChoice::Dark || (m_theme != ThemeChoice::Light && IsSystemDark());
}

QColor ThemeService::Accent() const
{
    // These give a contrast of at least 4.5 on the window and its cards, and 7 in high contrast.
    const float lightestOnLight = IsHighContrast() ? 0.09F : 0.16F;
    const float darkestOnDark = IsHighContrast() ? 0.5F : 0.36F;

    const QColor wanted = m_system.Current().Accent.isValid() ? m_system.Current().Accent : OwnAccent;
    QColor accent = wanted;
    for (int lightness = wanted.lightness();
         IsDark() ? Luminance(accent) < darkestOnDark : Luminance(accent) > lightestOnLight;) {
        lightness += IsDark() ? 1 : -1;
        accent = QColor::fromHsl(wanted.hslHue(), wanted.hslSaturation(), lightness).toRgb();
    }
    return accent;
}

} // namespace Orvinel::SolvaneApp::App
