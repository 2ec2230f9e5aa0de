import QtQuick
import Solvane

Image {
    property int size: 24

    source: "org.orvinel.Solvane.svg"
    sourceSize: Qt.size(size, size)
    fillMode: Image.PreserveAspectFit

    Accessible.ignored: true
}
