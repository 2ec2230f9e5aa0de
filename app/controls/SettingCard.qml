pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Solvane

// The settings card: an icon, a header and a description, with its children at the right, or below them where the room
// runs out. With `isClickable` the whole card is a button.
T.Control {
    id: card

    enum ContentPlacement { Right, Left, Vertical }

    default property alias content: contentRow.data
    // Stands below the description: a link, for example.
    property alias descriptionContent: texts.data
    property string header
    property string description
    property string headerIcon
    property string actionIcon: "chevron-right"
    property bool isClickable: false
    property bool isActionIconVisible: true
    property int contentPlacement: SettingCard.Right
    // A row of an `ExpandingCard`, which draws the card around it.
    property bool isFlat: parent?.holdsFlatCards ?? false
    property bool isOutlined: !isFlat
    // Keeps the children at the right however little room is left, as in the rows of a list.
    property bool isCompact: false

    readonly property bool hasActionIcon: isClickable && isActionIconVisible && actionIcon !== ""
    readonly property int actionIconSize: 16
    readonly property bool hasTexts: header !== "" || description !== ""
    readonly property bool hasContent: contentRow.children.length > 0
    readonly property bool isStacked: contentPlacement !== SettingCard.Right
        || (!isCompact && contentRow.implicitWidth > 120 && availableWidth - contentRow.implicitWidth < 240)
    readonly property int indent: Theme.iconSize + Theme.cardPadding

    signal clicked

    implicitHeight: Math.max(isFlat ? 52 : 66, Math.ceil(implicitContentHeight) + topPadding + bottomPadding)
    horizontalPadding: Theme.cardPadding
    verticalPadding: isFlat ? 9 : 13
    leftPadding: Theme.cardPadding + (headerIcon || isFlat ? indent : 0)
    rightPadding: Theme.cardPadding + (hasActionIcon ? actionIconSize + 12 : 0)
    focusPolicy: isClickable ? Qt.TabFocus : Qt.NoFocus
    Layout.fillWidth: true
    // A template's control replaces `Accessible.role` with its own, a filler (AccessibleItem).
    AccessibleDetails.role: isClickable ? Accessible.Button : Accessible.Grouping
    Accessible.name: header
    Accessible.description: description
    Accessible.onPressAction: if (isClickable) clicked()
    // Both are made among the children: ids in a deferred `contentItem` or `background` would make it immediate anyway.
    contentItem: grid
    background: backdrop

    Keys.onPressed: event => {
        event.accepted = isClickable && Window.activeFocusItem === card
            && [Qt.Key_Space, Qt.Key_Return, Qt.Key_Enter].includes(event.key)
        if (event.accepted && !event.isAutoRepeat)
            clicked()
    }

    // A switch or a box has no text of its own, so a screen reader calls it by the card's header. A choice box is
    // named by its header even when Qt has named it by its current choice, which Qt does as soon as a screen reader is
    // there; and children that come later are named too.
    function nameContent() {
        for (const child of Array.from(contentRow.children)) {
            if (child instanceof T.ComboBox || (!child.Accessible.name && !child.text))
                child.Accessible.name = Qt.binding(() => card.header)
        }
    }

    Component.onCompleted: nameContent()

    GridLayout {
        id: grid

        columns: card.isStacked ? 1 : 2
        columnSpacing: Theme.cardPadding
        rowSpacing: 10

        // Directly inside another layout, the texts can keep their places from a pass in which they wrapped.
        Item {
            id: textArea

            implicitWidth: texts.implicitWidth
            implicitHeight: texts.implicitHeight
            visible: card.hasTexts
            Layout.fillWidth: true

            ColumnLayout {
                id: texts

                width: parent.width
                spacing: 2

                ThemedText { text: card.header; visible: text !== ""; Layout.fillWidth: true }
                ThemedText {
                    text: card.description
                    isSecondary: true
                    visible: text.trim() !== ""
                    Layout.fillWidth: true
                }
            }
        }

        RowLayout {
            id: contentRow

            spacing: Theme.spacing
            onChildrenChanged: card.nameContent()
            visible: card.hasContent
            Layout.fillWidth: card.contentPlacement === SettingCard.Vertical
            Layout.alignment: card.isStacked ? Qt.AlignLeft : Qt.AlignRight
        }
    }

    Rectangle {
        id: backdrop

        radius: Theme.cardRadius
        color: card.isOutlined ? Theme.card : "transparent"
        border.color: card.isOutlined ? Theme.border : "transparent"

        Rectangle { width: parent.width; height: 1; color: Theme.border; visible: card.isFlat }

        // What only a card that is a button has: its feedback, its pointer, its focus ring and its action's icon.
        LazyItem {
            anchors.fill: parent
            isShown: card.isClickable

            sourceComponent: Rectangle {
                radius: backdrop.radius
                color: pointer.pressed ? Theme.pressed : pointer.containsMouse ? Theme.hover : "transparent"

                MouseArea {
                    id: pointer

                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: card.clicked()
                }

                FocusFrame { anchors.margins: 0; control: card }

                Icon {
                    anchors { right: parent.right; rightMargin: Theme.cardPadding; verticalCenter: parent.verticalCenter }
                    name: card.hasActionIcon ? card.actionIcon : ""
                    size: card.actionIconSize
                }
            }
        }
    }

    Icon {
        x: Theme.cardPadding
        y: Math.round(card.topPadding + (card.isStacked && card.hasTexts ? textArea.y + texts.height / 2
                                                                         : card.availableHeight / 2) - size / 2)
        name: card.headerIcon
    }
}
