import QtQuick
import Solvane

// The clock of a lock screen.
Item {
    id: clock

    property string time
    property string date

    component ClockText: Label {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
        color: "white"
        style: Text.Raised
        styleColor: "#60000000"
        Accessible.ignored: true
    }

    Column {
        y: Math.round(parent.height * 0.12)
        width: parent.width

        ClockText {
            objectName: "LockscreenTime"
            text: clock.time
            font: Qt.font({ family: Theme.body.family, pixelSize: 31, weight: Font.Medium })
        }

        ClockText {
            objectName: "LockscreenDate"
            text: clock.date
            font: Qt.font({ family: Theme.body.family, pixelSize: 10, weight: Font.Medium })
        }
    }
}
