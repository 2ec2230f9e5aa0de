import QtQuick
import QtQuick.Templates as T
import Solvane

// Bind `checked`, and write back in `onToggled`, which only the user causes.
T.CheckBox {
    id: button

    implicitWidth: implicitContentWidth + leftPadding
    implicitHeight: Math.max(Theme.controlHeight, implicitContentHeight)
    leftPadding: indicator.width + (text ? 10 : 0)
    hoverEnabled: true
    Accessible.name: text

    indicator: CheckMark { control: button }
    contentItem: Label { text: button.text; Accessible.ignored: true }
}
