import QtQuick
import QtQuick.Layouts

// A part of a page that is made when it is first shown, and kept from then on. Much of a page waits hidden for one of
// the user's choices, and making all of it ahead would hold the page up. It fills the width of its layout, and the
// part made fills it.
//
// It makes the part itself rather than through a Loader: Qt 6.4's Loader refuses a component of a bound file, so a
// page that reads its own ids from its parts could not be bound.
Item {
    id: part

    // Whether the part is to be seen now.
    property bool isShown: true
    property Component sourceComponent
    // The part, once made.
    readonly property Item item: internal.item

    visible: isShown
    implicitWidth: internal.item ? internal.item.implicitWidth : 0
    implicitHeight: internal.item ? internal.item.implicitHeight : 0
    Layout.fillWidth: true

    onIsShownChanged: internal.makeWhenShown()
    Component.onCompleted: internal.makeWhenShown()

    QtObject {
        id: internal

        property Item item: null

        function makeWhenShown() {
            if (item || !part.isShown || !part.sourceComponent)
                return
            item = part.sourceComponent.createObject(part, {
                width: Qt.binding(() => part.width),
                height: Qt.binding(() => part.height)
            }) as Item
        }
    }
}
