pragma ComponentBehavior: Bound

import QtQuick
import Solvane

// A soft shadow behind its parent, made of faint layers because the software renderer has no blur.
Item {
    id: shadow

    property int blurRadius: 9
    property real radius: (parent as Rectangle)?.radius ?? 0

    anchors.fill: parent
    z: -1
    visible: !Theme.isHighContrast

    Repeater {
        model: shadow.blurRadius

        Rectangle {
            required property int index

            anchors.fill: parent
            anchors.margins: -index - 1
            anchors.topMargin: -index - 1 + shadow.blurRadius / 3
            radius: shadow.radius + index + 1
            color: Theme.faded("black", (Theme.isDark ? 0.6 : 0.22) * (1 - index / shadow.blurRadius) / shadow.blurRadius)
        }
    }
}
