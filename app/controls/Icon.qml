import QtQuick
import Solvane

// One of the drawings in app/icons, in any colour.
Image {
    property string name
    property color color: enabled ? Theme.text : Theme.disabledText
    property int size: Theme.iconSize

    source: Shell.iconSource(name, color)
    sourceSize { width: size; height: size }
    fillMode: Image.Pad
    visible: name !== ""
}
