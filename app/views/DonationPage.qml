pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Solvane

PageLayout {
    id: page

    required property DonationViewModel model
    readonly property bool canDonate: tiles.count > 0

    pageLinks: model.pageLinks

    InlineMessage {
        objectName: "DonationsNotSetUp"
        message: qsTrId("DonationPage/NotSetUp")
        isClosable: false
        visible: !page.canDonate
    }

    SettingsGroup {
        header: qsTrId("DonationPage/Header")
        visible: page.canDonate

        Label { text: qsTrId("DonationPage/Description"); leftPadding: 2; bottomPadding: 12; Layout.fillWidth: true }

        GridLayout {
            columns: page.width < 560 ? 2 : page.width < 900 ? 3 : 5
            columnSpacing: Theme.spacing
            rowSpacing: Theme.spacing

            LayoutRepeater {
                id: tiles

                model: page.model.donationItems

                DonationCard {
                    required property DonationItem modelData

                    item: modelData
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                }
            }
        }
    }

    SettingCard {
        headerIcon: "menu"
        header: qsTrId("DonationPage/MenuHeader")
        description: qsTrId("NoDonationMenuExplanation/Text")
        visible: page.canDonate

        Switch {
            objectName: "IsMenuShown"
            checked: page.model.isMenuShown
            onToggled: page.model.isMenuShown = checked
        }
    }
}
