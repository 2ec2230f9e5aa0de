import QtQuick
import QtQuick.Templates as T
import Solvane

T.MenuSeparator {
    implicitHeight: visible ? 9 : 0
    verticalPadding: 4

    contentItem: Rectangle { color: Theme.border }
}
