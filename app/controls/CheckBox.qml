import QtQuick
import QtQuick.Templates as T
import Solvane

// Bind `checked`, and write back in `onToggled`, which only the user causes.
T.CheckBox {
    id: button

    // Qt 6.4 offers Toggle and Press to a screen reader, but does nothing on them: both act as a click does.
    function clickForScreenReader() {
        if (button.enabled) {
            button.toggle()
            button.toggled()
            button.clicked()
        }
    }

    implicitWidth: implicitContentWidth + leftPadding
    implicitHeight: Math.max(Theme.controlHeight, implicitContentHeight)
    leftPadding: indicator.width + (text ? 10 : 0)
    hoverEnabled: true
    Accessible.name: text
    Accessible.onToggleAction: button.clickForScreenReader()
    Accessible.onPressAction: button.clickForScreenReader()

    indicator: CheckMark { control: button }
    contentItem: ThemedText { text: button.text }
}
