import QtQuick
import Solvane

Image {
    property int size: 24

    source: Shell.theme.appLogo
    sourceSize { width: size; height: size }
    fillMode: Image.PreserveAspectFit
}
