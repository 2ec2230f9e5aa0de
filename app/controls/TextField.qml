import QtQuick
import QtQuick.Templates as T
import Solvane

// Write back in `onTextEdited` or `onEditingFinished`.
T.TextField {
    id: field

    property bool hasError: false

    implicitWidth: implicitBackgroundWidth
    implicitHeight: implicitBackgroundHeight
    leftPadding: 10
    rightPadding: 10
    font: Theme.body
    color: enabled ? Theme.text : Theme.disabledText
    selectionColor: Theme.accent
    selectedTextColor: Theme.textOnAccent
    selectByMouse: true
    verticalAlignment: TextInput.AlignVCenter

    background: FieldSurface { isActive: field.activeFocus; hasError: field.hasError }

    ThemedText {
        anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
        text: field.placeholderText
        color: Theme.secondaryText
        elide: Text.ElideRight
        visible: !field.length && !field.preeditText
    }
}
