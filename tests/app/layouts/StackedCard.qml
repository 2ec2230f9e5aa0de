import QtQuick
import QtQuick.Layouts
import Solvane

// A page on which the description wraps in an early pass of the layout, and no longer in the last.
PageLayout {
    required property QtObject model

    SettingsGroup {
        RowLayout {
            Item { implicitWidth: 56; implicitHeight: 56 }
            ColumnLayout {
                Label { text: "Solvane"; Layout.fillWidth: true }
                Label { text: "Version 1.0.0.0"; Layout.fillWidth: true }
            }
        }
    }

    SettingsGroup {
        header: "Privacy"

        SettingCard {
            objectName: "Card"
            headerIcon: "privacy"
            header: "Reports"
            description: "No reporting service is set up, so nothing is sent, whatever you choose."
            contentPlacement: SettingCard.Vertical

            ColumnLayout {
                objectName: "Content"

                Repeater {
                    model: 3

                    RadioButton { text: "Error reports and usage data"; Layout.fillWidth: true }
                }
            }
        }
    }
}
