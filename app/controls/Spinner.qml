import QtQuick
import Solvane

// Turns for as long as it is visible.
Icon {
    id: ring

    name: "spinner"
    color: Theme.accent
    antialiasing: true

    Accessible.role: Accessible.Animation
    Accessible.name: qsTrId("Spinner/Name")

    NumberAnimation on rotation {
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
        running: ring.visible
    }
}
