import QtQuick
import QtQuick.Layouts
import Solvane

// Opens `address` when that is a web address, and reports the click as `tag` when there is one.
ButtonTemplate {
    id: link

    property url address
    property string tag
    property string iconName
    readonly property color color: enabled ? Theme.accent : Theme.disabledText

    verticalPadding: 3
    Layout.fillWidth: true
    Layout.maximumWidth: Math.ceil(implicitWidth)
    // A template's control replaces `Accessible.role` with its own, a push button (AccessibleItem).
    AccessibleDetails.role: Accessible.Link

    onClicked: {
        if (tag)
            Shell.trackHyperlinkClick(tag)
        if (String(address))
            Shell.openLink(address)
    }

    contentItem: RowLayout {
        spacing: link.spacing

        Icon { name: link.iconName; color: link.color; size: 18 }
        ThemedText {
            text: link.text
            color: link.color
            font.family: link.font.family
            font.pointSize: link.font.pointSize
            font.underline: link.hovered || Theme.isHighContrast
            Layout.fillWidth: true
        }
    }

    background: Item {
        // The text runs to the edges, so the ring keeps a little more room at its sides.
        FocusFrame {
            anchors.leftMargin: -6
            anchors.rightMargin: -6
            control: link
            radius: Theme.controlRadius
        }
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
