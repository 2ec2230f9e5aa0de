import QtQuick
import QtQuick.Layouts
import Solvane

// A time of day, as minutes since midnight, with the hours as the user's locale counts them.
RowLayout {
    id: picker

    property int minutes
    readonly property string hourFormat: /ap/i.test(Qt.locale().timeFormat(Locale.ShortFormat)) ? "h AP" : "HH"

    signal chosen(int minutes)

    function numbered(count: int, nameOf): var {
        return Array.from({ length: count }, (_, number) => ({ key: number, name: nameOf(number) }))
    }

    spacing: 6

    StableComboBox {
        objectName: picker.objectName + "Hour"
        implicitWidth: widestName + leftPadding + rightPadding + 4
        choices: picker.numbered(24, hour => new Date(2000, 0, 1, hour).toLocaleTimeString(Qt.locale(), picker.hourFormat))
        selected: Math.floor(picker.minutes / 60)
        onChosen: hour => picker.chosen(hour * 60 + picker.minutes % 60)
        Accessible.name: qsTrId("TimePicker/Hour")
    }

    ThemedText { text: ":" }

    StableComboBox {
        objectName: picker.objectName + "Minute"
        implicitWidth: widestName + leftPadding + rightPadding + 4
        choices: picker.numbered(60, minute => String(minute).padStart(2, "0"))
        selected: picker.minutes % 60
        onChosen: minute => picker.chosen(picker.minutes - picker.minutes % 60 + minute)
        Accessible.name: qsTrId("TimePicker/Minute")
    }
}
