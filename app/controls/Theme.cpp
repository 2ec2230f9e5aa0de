#include "app/controls/Theme.h"

#include "app/ForegroundApp.h"
#include "app/infrastructure/ThemeService.h"

#include <algorithm>
#include <cmath>

namespace Orvinel::SolvaneApp::App {

Theme::Colors Theme::Colors::Of(bool isDark, bool isHighContrast, const QColor& accent)
{
    const QColor ink = isDark ? Qt::white : Qt::black;
    const QColor paper = isDark ? Qt::black : Qt::white;
    // A surface, which high contrast leaves plain.
    const auto surface = [&](QRgb dark, QRgb light) { return isHighContrast ? paper : QColor(isDark ? dark : light); };
    const auto either = [&](QRgb dark, QRgb light) { return QColor(isDark ? dark : light); };
    const auto inked = [&](qreal opacity, qreal highContrastOpacity) {
        return faded(ink, isHighContrast ? highContrastOpacity : opacity);
    };

    return {
        .Window = surface(0x1e1f23, 0xf6f6f8),
        .Pane = surface(0x18191c, 0xededf1),
        .Card = surface(0x2a2b30, 0xffffff),
        .Popup = surface(0x303137, 0xffffff),
        .Control = surface(0x393a41, 0xfafafb),
        .Field = surface(0x212226, 0xffffff),
        .Scrim = QColor::fromRgba(isDark ? 0x99000000 : 0x59000000),
        .Hover = inked(0.05, 0.2),
        .Pressed = inked(0.09, 0.3),
        .Border = inked(0.09, 1),
        .ControlBorder = inked(0.17, 1),
        .StrongBorder = inked(0.55, 1),
        .Text = isHighContrast ? ink : either(0xf2f2f4, 0x1b1c20),
        .SecondaryText = isHighContrast ? ink : either(0xb2b4bd, 0x5d606b),
        .DisabledText = inked(0.38, 0.6),
        .Accent = accent,
        .TextOnAccent = either(0x101114, 0xffffff),
        .Success = either(0x6fd08c, 0x1a7f42),
        .Warning = either(0xf4c152, 0x9a6200),
        .WarningWash = QColor(0xf5b31b),
        .Error = either(0xff9088, 0xc42b23),
        .Ink = ink,
        .Paper = paper,
    };
}

Theme::Theme()
    : Theme(ForegroundApp::Instance().Theme())
{
}

Theme::Theme(const ThemeService& service)
    : m_service(service)
{
    UpdateColors();
    for (const auto changed :
         {&ThemeService::isDarkChanged, &ThemeService::isHighContrastChanged, &ThemeService::accentChanged})
        connect(&service, changed, this, &Theme::UpdateColors);
    connect(&service, &ThemeService::pointSizeChanged, this, &Theme::pointSizeChanged);
    for (const auto changed : {&ThemeService::bodyChanged, &ThemeService::strongChanged, &ThemeService::captionChanged,
                               &ThemeService::subtitleChanged, &ThemeService::titleChanged})
        connect(&service, changed, this, &Theme::fontsChanged);
}

void Theme::UpdateColors()
{
    const bool isDark = m_service.IsDark();
    const bool isHighContrast = m_service.IsHighContrast();
    const Colors colors = Colors::Of(isDark, isHighContrast, m_service.Accent());
    if (isDark == m_isDark && isHighContrast == m_isHighContrast && colors == m_colors)
        return;
    m_isDark = isDark;
    m_isHighContrast = isHighContrast;
    m_colors = colors;
    Q_EMIT colorsChanged();
}

int Theme::ControlHeight() const
{
    return std::max(34, static_cast<int>(std::round(PointSize() * 3.2)));
}

int Theme::IconSize() const
{
    return m_service.IconSize();
}

qreal Theme::PointSize() const
{
    return m_service.PointSize();
}

QFont Theme::Body() const
{
    return m_service.Body();
}

QFont Theme::Strong() const
{
    return m_service.Strong();
}

QFont Theme::Caption() const
{
    return m_service.Caption();
}

QFont Theme::Subtitle() const
{
    return m_service.Subtitle();
}

QFont Theme::Title() const
{
    return m_service.Title();
}

QColor Theme::faded(const QColor& color, qreal opacity)
{
    return QColor::fromRgbF(color.redF(), color.greenF(), color.blueF(),
                            static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
}

} // namespace Orvinel::SolvaneApp::App
