import QtQuick
import QtQuick.Templates as T
import Solvane

T.ProgressBar {
    id: bar

    implicitWidth: 200
    implicitHeight: 4

    background: Rectangle { radius: 2; color: Theme.controlBorder }

    contentItem: Item {
        clip: true

        Rectangle {
            property real sweep

            x: bar.indeterminate ? sweep * (parent.width + width) - width : 0
            width: parent.width * (bar.indeterminate ? 0.3 : bar.position)
            height: parent.height
            radius: 2
            color: Theme.accent

            NumberAnimation on sweep {
                from: 0
                to: 1
                duration: 1400
                loops: Animation.Infinite
                running: bar.indeterminate && bar.visible
            }
        }
    }
}
