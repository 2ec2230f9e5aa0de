import QtQuick
import Solvane

Image {
    property int size: 24

    source: Shell.Theme.AppLogo
    sourceSize: Qt.size(size, size)
    fillMode: Image.PreserveAspectFit

    Accessible.ignored: true
}
