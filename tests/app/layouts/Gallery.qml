import QtQuick
import QtQuick.Layouts
import Solvane

// Every control, bound as a page would bind it. `writes` lists what the controls wrote back.
PageLayout {
    id: page

    required property QtObject model
    property var choices: [
        { key: Data.PictureFitOption.Fill, name: "Fill" },
        { key: Data.PictureFitOption.Fit, name: "Fit" },
        { key: Data.PictureFitOption.Span, name: "Span all screens" },
    ]
    property int choice: Data.PictureFitOption.Fit
    property bool acceptsChoice: true
    property int minutes: 7 * 60 + 30
    property int number: 12
    property int amount: 40
    property string writes

    function write(what) {
        writes += what + ";"
    }

    objectName: "Gallery"
    pageLinks: model.pageLinks

    InlineMessage { title: "Information"; message: "<b>Not bold</b>" }

    SettingsGroup {
        header: "Choices"

        SettingCard {
            objectName: "PlainCard"
            headerIcon: "fit"
            header: "Picture fit"
            description: "How a picture of another shape fills the screen."
            onClicked: page.write("plain card")

            StableComboBox {
                objectName: "Box"
                choices: page.choices
                selected: page.choice
                onChosen: key => {
                    page.write("choice " + key)
                    if (page.acceptsChoice)
                        page.choice = key
                }
            }
        }

        ExpandingCard {
            objectName: "Expander"
            headerIcon: "bell"
            header: "Notifications"
            description: "Announce every new picture."
            headerContent: Switch { objectName: "Switch"; onToggled: page.write("switch " + checked) }

            SettingCard {
                header: "At this time"

                TimePicker {
                    objectName: "Time"
                    minutes: page.minutes
                    onChosen: minutes => page.write("time " + (page.minutes = minutes))
                }
            }

            SettingCard {
                header: "Margin"

                SpinButton {
                    objectName: "Number"
                    to: 500
                    value: page.number
                    onValueModified: page.write("number " + (page.number = value))
                }
            }

            SettingCard {
                header: "Size"

                Slider { objectName: "Slider"; to: 100; value: page.amount; onMoved: page.write("slider " + value) }
            }

            SettingCard {
                contentPlacement: SettingCard.Left

                CheckBox { objectName: "Check"; text: "Subfolders"; checked: true }
                RadioButton { text: "Light"; checked: true }
                RadioButton { text: "Dark" }
            }
        }

        SettingCard {
            objectName: "ClickableCard"
            headerIcon: "overlay"
            header: "Text overlay"
            isClickable: true
            onClicked: page.write("card")
        }

        SettingCard {
            headerIcon: "pause"
            header: "Pause"
            descriptionContent: LinkButton { objectName: "Link"; text: "Learn more"; font: Theme.caption }

            Spinner { visible: false }
            Button { text: "Apply"; highlighted: true }
            Button { text: "Browse"; iconName: "folder"; enabled: false }
            SplitButton {
                objectName: "Split"
                text: "Pause"

                MenuItem { text: "Hidden"; isShown: false }
                MenuItem { text: "For a week"; iconName: "calendar"; onTriggered: page.write("week") }
                MenuSeparator {}
                MenuItem { text: "Until further notice, however long"; iconName: "pause" }
            }
        }
    }

    SettingsGroup {
        header: "Typing"

        TextField { objectName: "Field"; placeholderText: "E-mail"; Layout.fillWidth: true }
        TextArea { objectName: "Area"; placeholderText: "message"; Layout.fillWidth: true }
        ProgressBar { value: 0.4; Layout.fillWidth: true; Layout.topMargin: 8 }
    }

    PageHeading { title: "A title bar"; glyph: "update"; hasTextGlyph: true }
    Button { objectName: "Last"; text: "Last" }
}
