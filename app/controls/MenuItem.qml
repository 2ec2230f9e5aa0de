import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Solvane

T.MenuItem {
    id: entry

    property string iconName
    // False takes the entry out of its menu, for the keyboard too.
    property bool isShown: true

    Accessible.name: text
    // Qt 6.4 offers a screen reader no Press on a menu's entry: it chooses the entry, as a click does, and the menu
    // closes as after a click.
    Accessible.onPressAction: if (enabled) clicked()

    implicitWidth: isShown ? Math.ceil(implicitContentWidth) + leftPadding + rightPadding : 0
    implicitHeight: isShown ? Theme.controlHeight : 0
    horizontalPadding: 12
    hoverEnabled: true
    visible: isShown
    enabled: isShown

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: RowLayout {
        spacing: 12

        Icon { name: entry.checked ? "check" : entry.iconName; size: 18 }
        ThemedText { text: entry.text; elide: Text.ElideRight; Layout.fillWidth: true }
        Icon { name: entry.subMenu ? "chevron-right" : ""; size: 16 }
    }

    background: ListRow { isHighlighted: entry.highlighted }
}
