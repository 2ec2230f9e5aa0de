import QtQuick
import QtQuick.Layouts
import Solvane

PageLayout {
    id: page

    required property PictureOverlayViewModel model
    readonly property int controlWidth: Math.min(220, innerWidth / 3)

    function bodyWith(changes: var): font {
        return Qt.font(Object.assign({ family: Theme.body.family, pointSize: Theme.body.pointSize }, changes))
    }

    component Amount: Label {
        property real pixels

        text: qsTrId("PictureOverlayPage/Pixels").replace("{0}", pixels.toLocaleString(Qt.locale(), "f", pixels % 1 ? 1 : 0))
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.NoWrap
        Layout.minimumWidth: 52
    }

    component Margin: SettingCard {
        id: card

        required property PictureOverlayViewModel model
        required property string side

        isCompact: true

        SpinButton {
            objectName: card.side
            to: 9999
            stepSize: 10
            value: card.model[card.side]
            onValueModified: card.model[card.side] = value
        }
    }

    PreviewHeader {
        id: head

        preview.target: page.model.target
        preview.mode: page.model.previewMode

        // Neither light nor dark, so that any text and any shadow can be told from it.
        Rectangle {
            implicitHeight: head.isWide ? head.preview.height : 96
            radius: Theme.cardRadius
            gradient: Gradient {
                GradientStop { position: 0; color: "#5f7fa8" }
                GradientStop { position: 1; color: "#a9a7ac" }
            }
            Layout.fillWidth: true
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTrId("PictureOverlayPage/SampleText")

            PictureItem {
                id: sample

                objectName: "Sample"
                anchors.fill: parent
                picture: page.model.sample
                visible: !page.model.isFontsLoading
            }

            Binding {
                target: page.model
                property: "sampleSize"
                value: Qt.size(sample.width * sample.Screen.devicePixelRatio, sample.height * sample.Screen.devicePixelRatio)
                restoreMode: Binding.RestoreNone
            }
        }
    }

    InlineMessage {
        objectName: "DescriptionIsOff"
        message: page.model.target === Data.PersonalizationTarget.Lockscreen ? qsTrId("PictureOverlayPage/OffForLockScreen")
                                                                             : qsTrId("PictureOverlayPage/OffForBackground")
        isClosable: false
        visible: !page.model.hasOverlayDescription
    }

    InlineMessage {
        objectName: "DesktopProblem"
        message: page.model.desktopProblem
        severity: InlineMessage.Error
        isClosable: false
        visible: message !== ""
    }

    SettingsGroup {
        header: qsTrId("PictureOverlayPage/Text")

        SettingCard {
            headerIcon: "font"
            header: qsTrId("OverlayFontFamily/Header")
            isCompact: true

            Spinner { visible: page.model.isFontsLoading }

            StableComboBox {
                objectName: "FontFamily"
                implicitWidth: page.controlWidth + 60
                choices: page.model.fontFamilyNames
                selected: page.model.selectedFontFamilyName
                fontOf: family => page.bodyWith({ family })
                visible: !page.model.isFontsLoading
                onChosen: family => page.model.selectedFontFamilyName = family
            }
        }

        SettingCard {
            headerIcon: "text-size"
            header: qsTrId("OverlayFontSize/Header")
            isCompact: true

            Amount { pixels: page.model.fontSize }

            Slider {
                objectName: "FontSize"
                implicitWidth: page.controlWidth
                from: 8
                to: 96
                value: page.model.fontSize
                onMoved: page.model.fontSize = value
            }
        }

        SettingCard {
            headerIcon: "bold"
            header: qsTrId("OverlayFontWeight/Header")

            StableComboBox {
                objectName: "FontWeight"
                choices: page.model.fontWeights
                selected: page.model.selectedFontWeight
                fontOf: weight => page.bodyWith({ weight })
                onChosen: weight => page.model.selectedFontWeight = weight
            }
        }

        SettingCard {
            headerIcon: "italic"
            header: qsTrId("OverlayFontStyle/Header")

            StableComboBox {
                objectName: "FontStyle"
                choices: page.model.fontStyles
                selected: page.model.selectedFontStyle
                fontOf: style => page.bodyWith({ italic: style !== Data.FontStyle.Normal })
                onChosen: style => page.model.selectedFontStyle = style
            }
        }

        SettingCard {
            headerIcon: "palette"
            header: qsTrId("OverlayFontColor/Header")

            ColorPicker {
                objectName: "FontColor"
                color: page.model.fontColor
                onChosen: color => page.model.fontColor = color
            }
        }

        ExpandingCard {
            objectName: "Shadow"
            headerIcon: "shadow"
            header: qsTrId("OverlayShadow/Header")
            description: qsTrId("OverlayShadow/Description")

            headerContent: Switch {
                objectName: "HasShadowEffect"
                checked: page.model.hasShadowEffect
                onToggled: page.model.hasShadowEffect = checked
            }

            SettingCard {
                header: qsTrId("OverlayShadowColor/Header")
                enabled: page.model.hasShadowEffect

                ColorPicker {
                    objectName: "ShadowColor"
                    color: page.model.shadowColor
                    onChosen: color => page.model.shadowColor = color
                }
            }

            SettingCard {
                header: qsTrId("OverlayShadowSize/Header")
                isCompact: true
                enabled: page.model.hasShadowEffect

                Amount { pixels: page.model.shadowSize }

                Slider {
                    objectName: "ShadowSize"
                    implicitWidth: page.controlWidth
                    to: 10
                    stepSize: 0.5
                    value: page.model.shadowSize
                    onMoved: page.model.shadowSize = value
                }
            }
        }
    }

    SettingsGroup {
        header: qsTrId("PictureOverlayPage/Placement")

        SettingCard {
            headerIcon: "position"
            header: qsTrId("OverlayTextAlignment/Header")

            StableComboBox {
                objectName: "TextAlignment"
                choices: page.model.textAlignments
                selected: page.model.selectedTextAlignment
                onChosen: alignment => page.model.selectedTextAlignment = alignment
            }
        }

        ExpandingCard {
            objectName: "Margins"
            headerIcon: "margins"
            header: qsTrId("OverlayMargins/Header")
            description: qsTrId("OverlayMargins/Description")

            Margin { model: page.model; side: "positionTop"; header: qsTrId("OverlayMargins/Top") }
            Margin { model: page.model; side: "positionBottom"; header: qsTrId("OverlayMargins/Bottom") }
            Margin { model: page.model; side: "positionLeft"; header: qsTrId("OverlayMargins/Left") }
            Margin { model: page.model; side: "positionRight"; header: qsTrId("OverlayMargins/Right") }
        }
    }

    SettingsGroup {
        header: qsTrId("RelatedSettings/Header")

        SettingCard {
            headerIcon: "link"
            header: qsTrId("OverlayApplyToAll/Header")
            description: qsTrId("OverlayApplyToAll/Description")

            Switch {
                objectName: "IsApplySettingsToAllOptions"
                checked: page.model.isApplySettingsToAllOptions
                onToggled: page.model.isApplySettingsToAllOptions = checked
            }
        }

        RoamingSetting {
            isEnabled: page.model.isRoamingEnabled
            onSwitched: isEnabled => page.model.isRoamingEnabled = isEnabled
        }
    }
}
