import QtQuick
import QtQuick.Layouts

// A part of a page that is made when it is first shown, and kept from then on. Much of a page waits hidden for one of
// the user's choices, and making all of it ahead would hold the page up. It fills the width of its layout.
Loader {
    id: part

    // Whether the part is to be seen now.
    property bool isShown: true

    visible: isShown
    active: false
    Layout.fillWidth: true

    onIsShownChanged: if (isShown) active = true
    Component.onCompleted: if (isShown) active = true
}
