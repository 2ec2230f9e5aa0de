import QtQuick
import Solvane

Rectangle {
    radius: Theme.cardRadius
    color: Theme.popup
    border.color: Theme.controlBorder

    SoftShadow {}
}
