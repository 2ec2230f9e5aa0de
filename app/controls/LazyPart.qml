import QtQuick
import QtQuick.Layouts

// A part of a page that is made when it is first shown, and kept from then on. Much of a page waits hidden for one of
// the user's choices, and making all of it ahead would hold the page up. It fills the width of its layout, and the
// part made fills it.
//
// It makes the part itself rather than through a Loader: Qt 6.4's Loader refuses a component of a bound file, so a
// page that reads its own ids from its parts could not be bound.
//
// A part given by its file, as `source` with its `properties`, is not even loaded before it is shown: the types that
// an inline `sourceComponent` names are all loaded with the page, before the page can be made.
Item {
    id: part

    // Whether the part is to be seen now.
    property bool isShown: true
    property Component sourceComponent
    // The part's file, relative to the page's, and the values that it starts with.
    property url source
    property var properties: ({})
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
            if (item || !part.isShown)
                return
            // The file is compiled ahead, so it is read at once, and the part is there in the frame that shows it.
            const component = part.sourceComponent ?? (String(part.source) ? Qt.createComponent(part.source) : null)
            if (!component)
                return
            if (component.status === Component.Error)
                console.error(component.errorString())
            item = component.createObject(part, Object.assign({
                width: Qt.binding(() => part.width),
                height: Qt.binding(() => part.height)
            }, part.properties)) as Item
        }
    }
}
