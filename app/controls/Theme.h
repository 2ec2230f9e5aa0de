#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QQmlEngine>

namespace Orvinel::SolvaneApp::App {

class ThemeService;

/// Every colour, measure and font of the window, made from the look that ThemeService joins from the system's and the
/// user's choice. A colour over a surface in a control's state is `hover` or `pressed`.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isDark READ IsDark NOTIFY colorsChanged FINAL)
    Q_PROPERTY(bool isHighContrast READ IsHighContrast NOTIFY colorsChanged FINAL)

    Q_PROPERTY(QColor window READ Window NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor pane READ Pane NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor card READ Card NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor popup READ Popup NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor control READ Control NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor field READ Field NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor scrim READ Scrim NOTIFY colorsChanged FINAL)
    // Laid over a surface.
    Q_PROPERTY(QColor hover READ Hover NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor pressed READ Pressed NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor border READ Border NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor controlBorder READ ControlBorder NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor strongBorder READ StrongBorder NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor text READ Text NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor secondaryText READ SecondaryText NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor disabledText READ DisabledText NOTIFY colorsChanged FINAL)
    // Readable as text on a card, whichever accent the system has.
    Q_PROPERTY(QColor accent READ Accent NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor textOnAccent READ TextOnAccent NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor success READ Success NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor warning READ Warning NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor warningWash READ WarningWash NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor error READ Error NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor ink READ Ink NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor paper READ Paper NOTIFY colorsChanged FINAL)

    Q_PROPERTY(int spacing READ Spacing CONSTANT FINAL)
    Q_PROPERTY(int cardSpacing READ CardSpacing CONSTANT FINAL)
    Q_PROPERTY(int cardPadding READ CardPadding CONSTANT FINAL)
    Q_PROPERTY(int groupSpacing READ GroupSpacing CONSTANT FINAL)
    Q_PROPERTY(int controlHeight READ ControlHeight NOTIFY pointSizeChanged FINAL)
    Q_PROPERTY(int controlRadius READ ControlRadius CONSTANT FINAL)
    Q_PROPERTY(int cardRadius READ CardRadius CONSTANT FINAL)
    Q_PROPERTY(int iconSize READ IconSize CONSTANT FINAL)
    Q_PROPERTY(int wideWindow READ WideWindow CONSTANT FINAL)
    Q_PROPERTY(int headerHeight READ HeaderHeight CONSTANT FINAL)
    // Durations of transitions, in milliseconds.
    Q_PROPERTY(int quick READ Quick CONSTANT FINAL)
    Q_PROPERTY(int smooth READ Smooth CONSTANT FINAL)

    Q_PROPERTY(qreal pointSize READ PointSize NOTIFY pointSizeChanged FINAL)
    Q_PROPERTY(QFont body READ Body NOTIFY fontsChanged FINAL)
    Q_PROPERTY(QFont strong READ Strong NOTIFY fontsChanged FINAL)
    Q_PROPERTY(QFont caption READ Caption NOTIFY fontsChanged FINAL)
    Q_PROPERTY(QFont subtitle READ Subtitle NOTIFY fontsChanged FINAL)
    Q_PROPERTY(QFont title READ Title NOTIFY fontsChanged FINAL)

public:
    /// The window's colours in a look.
    struct Colors {
        QColor Window, Pane, Card, Popup, Control, Field, Scrim;
        QColor Hover, Pressed, Border, ControlBorder, StrongBorder;
        QColor Text, SecondaryText, DisabledText;
        QColor Accent, TextOnAccent, Success, Warning, WarningWash, Error;
        QColor Ink, Paper;

        static Colors Of(bool isDark, bool isHighContrast, const QColor& accent);
        bool operator==(const Colors&) const = default;
    };

    /// Follows the window's ThemeService.
    Theme();
    explicit Theme(const ThemeService& service);

    bool IsDark() const { return m_isDark; }
    bool IsHighContrast() const { return m_isHighContrast; }
    QColor Window() const { return m_colors.Window; }
    QColor Pane() const { return m_colors.Pane; }
    QColor Card() const { return m_colors.Card; }
    QColor Popup() const { return m_colors.Popup; }
    QColor Control() const { return m_colors.Control; }
    QColor Field() const { return m_colors.Field; }
    QColor Scrim() const { return m_colors.Scrim; }
    QColor Hover() const { return m_colors.Hover; }
    QColor Pressed() const { return m_colors.Pressed; }
    QColor Border() const { return m_colors.Border; }
    QColor ControlBorder() const { return m_colors.ControlBorder; }
    QColor StrongBorder() const { return m_colors.StrongBorder; }
    QColor Text() const { return m_colors.Text; }
    QColor SecondaryText() const { return m_colors.SecondaryText; }
    QColor DisabledText() const { return m_colors.DisabledText; }
    QColor Accent() const { return m_colors.Accent; }
    QColor TextOnAccent() const { return m_colors.TextOnAccent; }
    QColor Success() const { return m_colors.Success; }
    QColor Warning() const { return m_colors.Warning; }
    QColor WarningWash() const { return m_colors.WarningWash; }
    QColor Error() const { return m_colors.Error; }
    QColor Ink() const { return m_colors.Ink; }
    QColor Paper() const { return m_colors.Paper; }

    static int Spacing() { return 8; }
    static int CardSpacing() { return 4; }
    static int CardPadding() { return 16; }
    static int GroupSpacing() { return 24; }
    static int ControlRadius() { return 6; }
    static int CardRadius() { return 8; }
    /// From this width on, the menu stands beside the page.
    static int WideWindow() { return 720; }
    static int HeaderHeight() { return 48; }
    static int Quick() { return 120; }
    static int Smooth() { return 200; }
    int ControlHeight() const;
    int IconSize() const;
    qreal PointSize() const;
    QFont Body() const;
    QFont Strong() const;
    QFont Caption() const;
    QFont Subtitle() const;
    QFont Title() const;

    /// The colour at an opacity.
    Q_INVOKABLE static QColor faded(const QColor& color, qreal opacity);
    /// The margin at the sides of a page this wide.
    Q_INVOKABLE static int pageMargin(qreal pageWidth) { return pageWidth < 640 ? 16 : 36; }

Q_SIGNALS:
    void colorsChanged();
    void pointSizeChanged();
    void fontsChanged();

private:
    void UpdateColors();

    const ThemeService& m_service;
    bool m_isDark = false;
    bool m_isHighContrast = false;
    Colors m_colors;
};

} // namespace Orvinel::SolvaneApp::App
