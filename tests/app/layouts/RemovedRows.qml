import QtQuick
import QtQuick.Layouts
import Solvane

// Rows that go while the page stands, in a layout that is resized before it is polished again.
PageLayout {
    required property QtObject model

    ColumnLayout {
        id: rows

        objectName: "Rows"
        property int count: 3
        Layout.fillWidth: true

        LayoutRepeater {
            model: rows.count

            Label { required property int index; text: "Row " + index; Layout.fillWidth: true }
        }
    }
}
