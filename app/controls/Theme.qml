pragma Singleton
import QtQuick
import Solvane

// Every colour, measure and font of the window.
QtObject {
    readonly property bool isDark: Shell.theme.isDark
    readonly property bool isHighContrast: Shell.theme.isHighContrast

    readonly property color window: isHighContrast ? paper : isDark ? "#1e1f23" : "#f6f6f8"
    readonly property color pane: isHighContrast ? paper : isDark ? "#18191c" : "#ededf1"
    readonly property color card: isHighContrast ? paper : isDark ? "#2a2b30" : "#ffffff"
    readonly property color popup: isHighContrast ? paper : isDark ? "#303137" : "#ffffff"
    readonly property color control: isHighContrast ? paper : isDark ? "#393a41" : "#fafafb"
    readonly property color field: isHighContrast ? paper : isDark ? "#212226" : "#ffffff"
    readonly property color scrim: isDark ? "#99000000" : "#59000000"

    // Laid over a surface.
    readonly property color hover: faded(ink, isHighContrast ? 0.2 : 0.05)
    readonly property color pressed: faded(ink, isHighContrast ? 0.3 : 0.09)

    readonly property color border: faded(ink, isHighContrast ? 1 : 0.09)
    readonly property color controlBorder: faded(ink, isHighContrast ? 1 : 0.17)
    readonly property color strongBorder: faded(ink, isHighContrast ? 1 : 0.55)

    readonly property color text: isHighContrast ? ink : isDark ? "#f2f2f4" : "#1b1c20"
    readonly property color secondaryText: isHighContrast ? ink : isDark ? "#b2b4bd" : "#5d606b"
    readonly property color disabledText: faded(ink, isHighContrast ? 0.6 : 0.38)

    // Readable as text on a card, whichever accent the system has.
    readonly property color accent: Shell.theme.accent
    readonly property color textOnAccent: isDark ? "#101114" : "#ffffff"
    readonly property color success: isDark ? "#6fd08c" : "#1a7f42"
    readonly property color warning: isDark ? "#f4c152" : "#9a6200"
    readonly property color warningWash: "#f5b31b"
    readonly property color error: isDark ? "#ff9088" : "#c42b23"

    readonly property color ink: isDark ? "white" : "black"
    readonly property color paper: isDark ? "black" : "white"

    readonly property int spacing: 8
    readonly property int cardSpacing: 4
    readonly property int cardPadding: 16
    readonly property int groupSpacing: 24
    readonly property int controlHeight: Math.max(34, Math.round(pointSize * 3.2))
    readonly property int controlRadius: 6
    readonly property int cardRadius: 8
    readonly property int iconSize: Shell.theme.iconSize
    readonly property int wideWindow: 720
    readonly property int headerHeight: 48
    readonly property int quick: 120
    readonly property int smooth: 200

    readonly property real pointSize: Shell.theme.pointSize
    readonly property font body: Shell.theme.body
    readonly property font strong: Shell.theme.strong
    readonly property font caption: Shell.theme.caption
    readonly property font subtitle: Shell.theme.subtitle
    readonly property font title: Shell.theme.title

    function faded(color: color, opacity: real): color {
        return Qt.rgba(color.r, color.g, color.b, opacity)
    }

    function pageMargin(pageWidth: real): int {
        return pageWidth < 640 ? 16 : 36
    }

    // What lies over a control's surface in its present state.
    function feedback(isHovered: bool, isDown: bool): color {
        return isDown ? pressed : isHovered ? hover : "transparent"
    }
}
