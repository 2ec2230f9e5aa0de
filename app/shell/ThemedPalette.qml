import QtQuick
import Solvane

// Gives the window's palette the theme's colours. Only Qt's own file dialog reads that palette, which the window shows
// where the desktop has no chooser, so this is made only as the first chooser opens.
QtObject {
    required property Palette palette

    Component.onCompleted: {
        palette.window = Qt.binding(() => Theme.popup)
        palette.base = Qt.binding(() => Theme.field)
        palette.alternateBase = Qt.binding(() => Theme.card)
        palette.placeholderText = Qt.binding(() => Theme.secondaryText)
        palette.button = Qt.binding(() => Theme.control)
        palette.highlight = Qt.binding(() => Theme.accent)
        palette.highlightedText = Qt.binding(() => Theme.textOnAccent)
        palette.light = Qt.binding(() => Theme.popup)
        palette.midlight = Qt.binding(() => Qt.lighter(Theme.control, 1.2))
        palette.mid = Qt.binding(() => Qt.darker(Theme.control, 1.5))
        palette.dark = Qt.binding(() => Qt.darker(Theme.control, 2))
        palette.shadow = Qt.binding(() => Qt.darker(Theme.control, 3))
        // A colour given to the palette itself goes to each of its groups, so the texts, which are dimmed where
        // disabled, are given to each group apart.
        for (const group of [palette.active, palette.inactive]) {
            group.windowText = Qt.binding(() => Theme.text)
            group.text = Qt.binding(() => Theme.text)
            group.buttonText = Qt.binding(() => Theme.text)
        }
        palette.disabled.windowText = Qt.binding(() => Theme.disabledText)
        palette.disabled.text = Qt.binding(() => Theme.disabledText)
        palette.disabled.buttonText = Qt.binding(() => Theme.disabledText)
    }
}
