import QtQuick
import QtQuick.Layouts
import Solvane

InnerPageControl {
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

    component Margin: SettingControl {
        id: card

        required property PictureOverlayViewModel model
        required property string side

        isCompact: true

        NumberBox {
            objectName: card.side
            to: 9999
            stepSize: 10
            value: card.model[card.side]
            onValueModified: card.model[card.side] = value
        }
    }

    PreviewHeader {
        id: head

        preview.target: page.model.Target
        preview.mode: page.model.PreviewMode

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
                picture: page.model.Sample
                visible: !page.model.IsFontsLoading
            }

            Binding {
                target: page.model
                property: "SampleSize"
                value: Qt.size(sample.width * sample.Screen.devicePixelRatio, sample.height * sample.Screen.devicePixelRatio)
                restoreMode: Binding.RestoreNone
            }
        }
    }

    InlineMessage {
        objectName: "DescriptionIsOff"
        message: page.model.Target === Data.PersonalizationTarget.Lockscreen ? qsTrId("PictureOverlayPage/OffForLockScreen")
                                                                             : qsTrId("PictureOverlayPage/OffForBackground")
        isClosable: false
        visible: !page.model.HasOverlayDescription
    }

    InlineMessage {
        objectName: "DesktopProblem"
        message: page.model.DesktopProblem
        severity: InlineMessage.Error
        isClosable: false
        visible: message !== ""
    }

    SettingsGroup {
        header: qsTrId("PictureOverlayPage/Text")

        SettingControl {
            headerIcon: "font"
            header: qsTrId("OverlayFontFamily/Header")
            isCompact: true

            ProgressRing { visible: page.model.IsFontsLoading }

            StableComboBox {
                objectName: "FontFamily"
                implicitWidth: page.controlWidth + 60
                choices: page.model.FontFamilyNames
                selected: page.model.SelectedFontFamilyName
                fontOf: family => page.bodyWith({ family })
                visible: !page.model.IsFontsLoading
                onChosen: family => page.model.SelectedFontFamilyName = family
            }
        }

        SettingControl {
            headerIcon: "text-size"
            header: qsTrId("OverlayFontSize/Header")
            isCompact: true

            Amount { pixels: page.model.FontSize }

            Slider {
                objectName: "FontSize"
                implicitWidth: page.controlWidth
                from: 8
                to: 96
                value: page.model.FontSize
                onMoved: page.model.FontSize = value
            }
        }

        SettingControl {
            headerIcon: "bold"
            header: qsTrId("OverlayFontWeight/Header")

            StableComboBox {
                objectName: "FontWeight"
                choices: page.model.FontWeights
                selected: page.model.SelectedFontWeight
                fontOf: weight => page.bodyWith({ weight })
                onChosen: weight => page.model.SelectedFontWeight = weight
            }
        }

        SettingControl {
            headerIcon: "italic"
            header: qsTrId("OverlayFontStyle/Header")

            StableComboBox {
                objectName: "FontStyle"
                choices: page.model.FontStyles
                selected: page.model.SelectedFontStyle
                fontOf: style => page.bodyWith({ italic: style !== Data.FontStyle.Normal })
                onChosen: style => page.model.SelectedFontStyle = style
            }
        }

        SettingControl {
            headerIcon: "palette"
            header: qsTrId("OverlayFontColor/Header")

            ColorPicker {
                objectName: "FontColor"
                color: page.model.FontColor
                onChosen: color => page.model.FontColor = color
            }
        }

        SettingExpander {
            objectName: "Shadow"
            headerIcon: "shadow"
            header: qsTrId("OverlayShadow/Header")
            description: qsTrId("OverlayShadow/Description")

            headerContent: Switch {
                objectName: "HasShadowEffect"
                checked: page.model.HasShadowEffect
                onToggled: page.model.HasShadowEffect = checked
            }

            SettingControl {
                header: qsTrId("OverlayShadowColor/Header")
                enabled: page.model.HasShadowEffect

                ColorPicker {
                    objectName: "ShadowColor"
                    color: page.model.ShadowColor
                    onChosen: color => page.model.ShadowColor = color
                }
            }

            SettingControl {
                header: qsTrId("OverlayShadowSize/Header")
                isCompact: true
                enabled: page.model.HasShadowEffect

                Amount { pixels: page.model.ShadowSize }

                Slider {
                    objectName: "ShadowSize"
                    implicitWidth: page.controlWidth
                    to: 10
                    stepSize: 0.5
                    value: page.model.ShadowSize
                    onMoved: page.model.ShadowSize = value
                }
            }
        }
    }

    SettingsGroup {
        header: qsTrId("PictureOverlayPage/Placement")

        SettingControl {
            headerIcon: "position"
            header: qsTrId("OverlayTextAlignment/Header")

            StableComboBox {
                objectName: "TextAlignment"
                choices: page.model.TextAlignments
                selected: page.model.SelectedTextAlignment
                onChosen: alignment => page.model.SelectedTextAlignment = alignment
            }
        }

        SettingExpander {
            objectName: "Margins"
            headerIcon: "margins"
            header: qsTrId("OverlayMargins/Header")
            description: qsTrId("OverlayMargins/Description")

            Margin { model: page.model; side: "PositionTop"; header: qsTrId("OverlayMargins/Top") }
            Margin { model: page.model; side: "PositionBottom"; header: qsTrId("OverlayMargins/Bottom") }
            Margin { model: page.model; side: "PositionLeft"; header: qsTrId("OverlayMargins/Left") }
            Margin { model: page.model; side: "PositionRight"; header: qsTrId("OverlayMargins/Right") }
        }
    }

    SettingsGroup {
        header: qsTrId("RelatedSettings/Header")

        SettingControl {
            headerIcon: "link"
            header: qsTrId("OverlayApplyToAll/Header")
            description: qsTrId("OverlayApplyToAll/Description")

            Switch {
                objectName: "IsApplySettingsToAllOptions"
                checked: page.model.IsApplySettingsToAllOptions
                onToggled: page.model.IsApplySettingsToAllOptions = checked
            }
        }

        RoamingSetting {
            isEnabled: page.model.IsRoamingEnabled
            onSwitched: isEnabled => page.model.IsRoamingEnabled = isEnabled
        }
    }
}
