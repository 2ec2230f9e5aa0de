import QtQuick
import QtQuick.Templates as T
import Solvane

// The menu of a narrow window, which slides in over the page. The shell makes it when it first opens, as a wide window
// never needs it.
T.Popup {
    id: drawer

    // The width of the menu beside a wide window's page.
    required property real menuWidth

    width: Math.min(menuWidth, parent.width - 60)
    height: parent.height
    modal: true
    focus: true

    contentItem: Loader {
        active: drawer.visible
        focus: true
        sourceComponent: SideMenu {}
        // The entry keeps the focus within the drawer, which takes the keys as it opens.
        onLoaded: {
            const pane = item as SideMenu
            pane.invoked.connect(drawer.close)
            pane.focusSelected()
        }
    }

    enter: Transition {
        NumberAnimation { property: "x"; from: -drawer.width; to: 0; duration: Theme.smooth; easing.type: Easing.OutCubic }
    }

    T.Overlay.modal: Rectangle { color: Theme.scrim }
}
