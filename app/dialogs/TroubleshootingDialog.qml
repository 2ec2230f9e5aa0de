pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Solvane

ColumnLayout {
    id: dialog

    required property TroubleshootingDialogModel model
    // The sources' lines come in while the user may be aiming at a button.
    readonly property bool keepsButtonsInPlace: true

    component StateIcon: Icon {
        property string stateName
        // An icon for a rule, one for a source, and their colour.
        readonly property var look: ({
            Pending: ["pending", "more", Theme.secondaryText],
            InProgress: ["", "more", Theme.secondaryText],
            NotApplicable: ["success", "check", Theme.success],
            Good: ["success", "check", Theme.success],
            Bad: ["error", "close", Theme.error],
            Warning: ["warning", "help", Theme.warning],
        })[stateName] ?? ["help", "help", Theme.secondaryText]

        color: look[2]
    }

    spacing: 18

    Label { text: qsTrId("TroubleshootingDialog/Introduction"); color: Theme.secondaryText; Layout.fillWidth: true }

    LayoutRepeater {
        model: dialog.model.rules

        RowLayout {
            id: row

            required property HealthRuleItem modelData

            objectName: modelData.ruleName
            spacing: 14

            StateIcon { stateName: row.modelData.stateName; name: look[0]; size: 24; Layout.alignment: Qt.AlignTop }
            Spinner { size: 24; visible: row.modelData.stateName === "InProgress"; Layout.alignment: Qt.AlignTop }

            ColumnLayout {
                spacing: 3

                Label { text: row.modelData.title; font: Theme.strong; Layout.fillWidth: true; Layout.topMargin: 2 }
                Label {
                    objectName: row.objectName + "State"
                    text: row.modelData.stateDescription
                    Layout.fillWidth: true
                }
                Label {
                    text: row.modelData.specificDescription
                    isSecondary: true
                    visible: text.trim() !== ""
                    Layout.fillWidth: true
                }

                LayoutRepeater {
                    model: row.modelData.subStates

                    RowLayout {
                        id: source

                        required property var modelData

                        spacing: 6
                        Accessible.role: Accessible.ListItem
                        Accessible.name: `${modelData.title}: ${qsTrId("HealthRule_State_" + modelData.stateName)}`

                        StateIcon { stateName: source.modelData.stateName; name: look[1]; size: 16 }
                        Label { text: source.modelData.title; isSecondary: true; Layout.fillWidth: true }
                    }
                }

                LayoutRepeater {
                    model: row.modelData.links

                    LinkButton {
                        required property var modelData
                        required property int index

                        objectName: row.objectName + "Link" + (index + 1)
                        text: modelData.text
                        onClicked: dialog.model.followLink(modelData.address, modelData.tag)
                    }
                }
            }
        }
    }
}
