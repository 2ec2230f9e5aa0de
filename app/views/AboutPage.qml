pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Solvane

InnerPageControl {
    id: page

    required property AboutViewModel model

    component LinkCard: SettingControl {
        property url address

        actionIcon: "external"
        isClickEnabled: true
        visible: String(address) !== ""
        onClicked: {
            Shell.TrackHyperlinkClick(objectName)
            Shell.OpenLink(address)
        }
    }

    rightPaneItems: model.RightPaneItems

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
                    text: `${qsTrId("AboutPage/Version")} ${page.model.Version}`
                    color: Theme.secondaryText
                    Layout.fillWidth: true
                }
            }
        }

        SettingControl {
            objectName: "Updates"
            headerIcon: "update"
            header: qsTrId("AboutPage/Updates")
            description: page.model.UpdateStatus
            visible: page.model.IsAppUpdateManagementAvailable

            ProgressRing { size: 20; visible: page.model.IsCheckingUpdates || page.model.IsApplyingUpdates }
            Button {
                objectName: "CheckUpdates"
                text: qsTrId("AboutPage/CheckUpdates")
                enabled: !page.model.IsCheckingUpdates
                visible: !page.model.IsAppUpdatesAvailable
                onClicked: page.model.CheckUpdates()
            }
            Button {
                objectName: "ApplyUpdates"
                text: qsTrId("AppUpdateManagement_YesButton")
                highlighted: true
                // A check that runs may yet find other updates, or none.
                enabled: !page.model.IsApplyingUpdates && !page.model.IsCheckingUpdates
                visible: page.model.IsAppUpdatesAvailable
                onClicked: page.model.ApplyUpdates()
            }
        }

        LinkCard { objectName: "Changelog"; headerIcon: "history"; header: qsTrId("AboutPage/Changelog"); address: page.model.ChangelogUrl }
        LinkCard { objectName: "Preview"; headerIcon: "star"; header: qsTrId("AboutPage/Preview"); address: page.model.PreviewUrl }
        LinkCard { objectName: "TermsOfUse"; headerIcon: "document"; header: qsTrId("AboutPage/TermsOfUse"); address: page.model.TermsOfUseUrl }
    }

    SettingsGroup {
        header: qsTrId("AboutPage/Appearance")

        SettingControl {
            headerIcon: "theme"
            header: qsTrId("AboutPage/Theme")

            StableComboBox {
                objectName: "AppTheme"
                choices: page.model.AppThemeItems
                selected: page.model.SelectedAppThemeOption
                onChosen: option => page.model.SelectedAppThemeOption = option
            }
        }

        SettingControl {
            headerIcon: "language"
            header: qsTrId("AboutPage/Language")

            StableComboBox {
                objectName: "AppLanguage"
                choices: page.model.AppLanguageItems
                selected: page.model.SelectedAppLanguage
                onChosen: tag => page.model.SelectedAppLanguage = tag
            }
        }
    }

    SettingsGroup {
        header: qsTrId("AboutPage/Support")

        SettingControl {
            objectName: "Troubleshooting"
            headerIcon: "health"
            header: qsTrId("TroubleshootingDialog/Title")
            description: qsTrId("AboutPage/TroubleshootingDescription")
            isClickEnabled: true
            onClicked: page.model.Troubleshoot()
        }

        SettingControl {
            objectName: "SendFeedback"
            headerIcon: "mail"
            header: qsTrId("FeedbackDialog/Title")
            description: qsTrId("AboutPage/SendFeedbackDescription")
            isClickEnabled: true
            visible: page.model.IsSupportAvailable
            onClicked: page.model.SendFeedback()
        }
    }

    SettingsGroup {
        header: qsTrId("AboutPage/Privacy")

        SettingExpander {
            headerIcon: "privacy"
            header: qsTrId("AboutPage/Reports")
            description: page.model.HasAnalyticsService ? qsTrId("AboutPage/ReportsDescription")
                                                        : qsTrId("AboutPage/NoAnalyticsService")
            isExpanded: true

            SettingControl {
                contentAlignment: SettingControl.Vertical

                ColumnLayout {
                    spacing: 0

                    LayoutRepeater {
                        model: page.model.PrivacyModeItems

                        RadioButton {
                            required property var modelData

                            text: modelData.Name
                            checked: page.model.SelectedPrivacyMode === modelData.Key
                            enabled: !page.model.IsPreRelease
                            Layout.fillWidth: true
                            onToggled: page.model.SelectedPrivacyMode = modelData.Key
                        }
                    }

                    Label {
                        objectName: "PreviewNote"
                        text: qsTrId("AboutPage/PreviewNote")
                        visible: page.model.IsPreRelease
                        topPadding: Theme.spacing
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }

    SettingsGroup {
        header: qsTrId("AboutPage/Donations")
        visible: page.model.CanDonate

        SettingControl {
            headerIcon: "menu"
            header: qsTrId("AboutPage/DonationMenu")

            Switch {
                objectName: "IsDonationMenuActivated"
                checked: page.model.IsDonationMenuActivated
                onToggled: page.model.IsDonationMenuActivated = checked
            }
        }

        SettingControl {
            objectName: "MakeDonation"
            headerIcon: "heart"
            header: qsTrId("AboutPage/MakeDonation")
            isClickEnabled: true
            visible: page.model.IsDonationContentShown
            onClicked: page.model.MakeDonation()
        }
    }
}
