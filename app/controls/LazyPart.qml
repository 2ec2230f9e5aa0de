import QtQuick
import QtQuick.Layouts

// A part of a page that is made when it is first shown, and kept from then on. Much of a page waits hidden for one of
// the user's choices, and making all of it ahead would hold the page up. It fills the width of its layout, and the
// part made fills it.
//
// A part made from a component sees nothing of the file around it. What it shows comes to it as `model`, which the
// part declares as a required property of its own type.
Item {
    id: part

    // Whether the part is to be seen now.
    property bool isShown: true
    property Component sourceComponent
    // Handed to the part as it is made, when set.
    property QtObject model
    // The part, once made.
    readonly property Item item: made.item

    visible: isShown
    implicitWidth: made.item ? made.item.implicitWidth : 0
    implicitHeight: made.item ? made.item.implicitHeight : 0
    Layout.fillWidth: true

    onIsShownChanged: made.make()
    Component.onCompleted: made.make()

    QtObject {
        id: made

        property Item item: null

        function make() {
            if (item || !part.isShown || !part.sourceComponent)
                return
            const properties = {width: Qt.binding(() => part.width), height: Qt.binding(() => part.height)}
            if (part.model)
                properties.model = part.model
            item = part.sourceComponent.createObject(part, properties) as Item
        }
    }
}
