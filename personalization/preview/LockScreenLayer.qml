import QtQuick
import Solvane

// The clock of a lock screen.
Rectangle {
    id: clock

    property string time
    property string date

    component ClockText: ThemedText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
        color: "white"
        style: Text.Raised
        styleColor: "#60000000"
    }

    // Keeps the clock readable on a bright sky.
    gradient: Gradient {
        GradientStop { position: 0; color: "#50000000" }
        GradientStop { position: 0.35; color: "#40000000" }
        GradientStop { position: 0.7; color: "transparent" }
    }

    Column {
        y: Math.round(parent.height * 0.12)
        width: parent.width

        ClockText {
            objectName: "LockScreenTime"
            text: clock.time
            font: Qt.font({ family: Theme.body.family, pixelSize: 31, weight: Font.Medium })
        }

        ClockText {
            objectName: "LockScreenDate"
            text: clock.date
            font: Qt.font({ family: Theme.body.family, pixelSize: 10, weight: Font.Medium })
        }
    }
}
