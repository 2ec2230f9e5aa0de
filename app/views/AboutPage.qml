pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Solvane

PageLayout {
    id: page

    required property AboutViewModel model

    component LinkCard: SettingCard {
        property url address

        actionIcon: "external"
        isClickable: true
        visible: String(address) !== ""
        onClicked: {
            Shell.trackHyperlinkClick(objectName)
            Shell.openLink(address)
        }
    }

    pageLinks: model.pageLinks

    SettingsGroup {
        RowLayout {
            spacing: Theme.cardPadding
            Layout.bottomMargin: 12

            AppIcon { size: 56 }

            ColumnLayout {
                spacing: 2

                Label { text: "Solvane"; font: Theme.subtitle; Layout.fillWidth: true }
                Label {
                    objectName: "Version"
                    text: `${qsTrId("AboutPage/Version")} ${page.model.version}`
                    color: Theme.secondaryText
                    Layout.fillWidth: true
                }
            }
        }

        SettingCard {
            objectName: "Updates"
            headerIcon: "update"
            header: qsTrId("AboutPage/Updates")
            description: page.model.updateStatus
            visible: page.model.isAppUpdateManagementAvailable

            Spinner { size: 20; visible: page.model.isCheckingUpdates || page.model.isApplyingUpdates }
            Button {
                objectName: "CheckUpdates"
                text: qsTrId("AboutPage/CheckUpdates")
                enabled: !page.model.isCheckingUpdates
                visible: !page.model.isAppUpdatesAvailable
                onClicked: page.model.checkUpdates()
            }
            Button {
                objectName: "ApplyUpdates"
                text: qsTrId("AppUpdateManagement_YesButton")
                highlighted: true
                // A check that runs may yet find other updates, or none.
                enabled: !page.model.isApplyingUpdates && !page.model.isCheckingUpdates
                visible: page.model.isAppUpdatesAvailable
                onClicked: page.model.applyUpdates()
            }
        }

        LinkCard { objectName: "Changelog"; headerIcon: "history"; header: qsTrId("AboutPage/Changelog"); address: page.model.changelogUrl }
        LinkCard { objectName: "Preview"; headerIcon: "star"; header: qsTrId("AboutPage/Preview"); address: page.model.previewUrl }
        LinkCard { objectName: "TermsOfUse"; headerIcon: "document"; header: qsTrId("AboutPage/TermsOfUse"); address: page.model.termsOfUseUrl }
    }

    SettingsGroup {
        header: qsTrId("AboutPage/Appearance")

        SettingCard {
            headerIcon: "theme"
            header: qsTrId("AboutPage/Theme")

            StableComboBox {
                objectName: "AppTheme"
                choices: page.model.themeItems
                selected: page.model.selectedTheme
                onChosen: option => page.model.selectedTheme = option
            }
        }

        SettingCard {
            headerIcon: "language"
            header: qsTrId("AboutPage/Language")

            StableComboBox {
                objectName: "AppLanguage"
                choices: page.model.appLanguageItems
                selected: page.model.selectedAppLanguage
                onChosen: tag => page.model.selectedAppLanguage = tag
            }
        }
    }

    SettingsGroup {
        header: qsTrId("AboutPage/Support")

        SettingCard {
            objectName: "Troubleshooting"
            headerIcon: "health"
            header: qsTrId("TroubleshootingDialog/Title")
            description: qsTrId("AboutPage/TroubleshootingDescription")
            isClickable: true
            onClicked: page.model.troubleshoot()
        }

        SettingCard {
            objectName: "SendFeedback"
            headerIcon: "mail"
            header: qsTrId("FeedbackDialog/Title")
            description: qsTrId("AboutPage/SendFeedbackDescription")
            isClickable: true
            visible: page.model.isSupportAvailable
            onClicked: page.model.sendFeedback()
        }
    }

    SettingsGroup {
        header: qsTrId("AboutPage/Privacy")

        ExpandingCard {
            headerIcon: "privacy"
            header: qsTrId("AboutPage/Reports")
            description: page.model.hasAnalyticsService ? qsTrId("AboutPage/ReportsDescription")
                                                        : qsTrId("AboutPage/NoAnalyticsService")
            isExpanded: true

            SettingCard {
                contentPlacement: SettingCard.Vertical

                ColumnLayout {
                    spacing: 0

                    LayoutRepeater {
                        model: page.model.privacyModeItems

                        RadioButton {
                            required property var modelData

                            text: modelData.name
                            checked: page.model.selectedPrivacyMode === modelData.key
                            enabled: !page.model.isPreRelease
                            Layout.fillWidth: true
                            onToggled: page.model.selectedPrivacyMode = modelData.key
                        }
                    }

                    Label {
                        objectName: "PreviewNote"
                        text: qsTrId("AboutPage/PreviewNote")
                        visible: page.model.isPreRelease
                        topPadding: Theme.spacing
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }

    SettingsGroup {
        header: qsTrId("AboutPage/Donations")
        visible: page.model.canDonate

        SettingCard {
            headerIcon: "menu"
            header: qsTrId("AboutPage/DonationMenu")

            Switch {
                objectName: "IsDonationMenuShown"
                checked: page.model.isDonationMenuShown
                onToggled: page.model.isDonationMenuShown = checked
            }
        }

        SettingCard {
            objectName: "MakeDonation"
            headerIcon: "heart"
            header: qsTrId("AboutPage/MakeDonation")
            isClickable: true
            visible: page.model.isDonationContentShown
            onClicked: page.model.makeDonation()
        }
    }
}
