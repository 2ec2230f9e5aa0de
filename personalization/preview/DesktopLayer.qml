pragma ComponentBehavior: Bound

import QtQuick
import Solvane

// A panel and a window as any desktop might have them, in the system's colours rather than Solvane's.
Item {
    id: desktop

    readonly property bool isDark: Shell.theme.isSystemDark
    readonly property color surface: Theme.isHighContrast ? Theme.window : isDark ? "#101010" : "#eeeeee"
    readonly property color ink: Theme.isHighContrast ? Theme.text : isDark ? "#d1d1d2" : "#2f3031"

    component Mark: Rectangle {
        height: 3
        radius: height / 2
    }

    objectName: "DesktopLayer"

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
        width: launchers.width + 10
        height: 13
        radius: 4
        color: Theme.faded(desktop.surface, Theme.isHighContrast ? 1 : 0.92)

        Row {
            id: launchers

            anchors.centerIn: parent
            spacing: 4

            Repeater {
                model: 6

                Rectangle {
                    required property int index

                    width: 7
                    height: 7
                    radius: 2
                    color: index === 0 ? Theme.accent : Theme.faded(desktop.ink, 0.4)
                }
            }
        }
    }

    Rectangle {
        x: Math.round(parent.width * 0.06)
        y: Math.round(parent.height * 0.24)
        width: Math.round(parent.width * 0.23)
        height: Math.min(52, Math.round(parent.height * 0.4))
        radius: 4
        color: Theme.faded(desktop.surface, Theme.isHighContrast ? 1 : 0.88)
        clip: true

        Mark { x: parent.width - 8; y: 4; width: 3; color: Theme.faded(desktop.ink, 0.6) }
        Rectangle { y: 10; width: parent.width; height: 1; color: Theme.faded(desktop.ink, 0.15) }
        Mark { x: 7; y: 17; width: parent.width * 0.7; color: Theme.faded(desktop.ink, 0.45) }
        Mark { x: 7; y: 24; width: parent.width * 0.5; color: Theme.faded(desktop.ink, 0.25) }
        Mark { x: parent.width - width - 7; y: 39; width: 18; height: 6; color: Theme.accent }
    }
}
