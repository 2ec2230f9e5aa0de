import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Solvane

// The shell: the menu, the breadcrumbs and the page, and above them the page that covers the window.
FocusScope {
    id: view

    readonly property Navigator navigation: Shell.navigation
    readonly property bool isWide: width >= Theme.wideWindow
    readonly property bool hasOverlay: !!navigation.overlayHost.model
    property Item focusUnderOverlay
    // Whether the keyboard was last in the menu, in whichever form: the entries of a wide window, or the button and the
    // drawer of a narrow one. As the form changes, it goes on in the menu rather than back to the window.
    property bool isMenuFocused
    // The menu of a narrow window, made when it first opens.
    property T.Popup drawer: null

    function isInMenu(item: Item): bool {
        for (let part = item; part; part = part.parent) {
            if (part === pane || part === paneToggle || (drawer && part === drawer.contentItem))
                return true
        }
        return false
    }

    function openDrawer() {
        if (!drawer)
            drawer = Qt.createComponent("MenuDrawer.qml").createObject(view, { menuWidth: Qt.binding(() => pane.implicitWidth) })
        drawer.open()
    }

    function closeDrawer() {
        if (drawer)
            drawer.close()
    }

    function focusMenu() {
        if (isWide)
            pane.focusSelected()
        else
            paneToggle.item?.forceActiveFocus()
    }

    onIsWideChanged: {
        closeDrawer()
        // Once the menu has its new form. The linter of this Qt takes Qt.callLater for a property.
        if (isMenuFocused)
            Qt.callLater(focusMenu) // qmllint disable type
    }
    onHasOverlayChanged: {
        closeDrawer()
        if (hasOverlay)
            focusUnderOverlay = Window.activeFocusItem
        const next = hasOverlay ? overlay : focusUnderOverlay ?? view
        shell.enabled = !hasOverlay
        // An open dialog keeps the keyboard.
        if (!Shell.currentDialog)
            next.forceActiveFocus()
    }

    // Escape belongs to an open dialog, even where the keys stray from it to the page below.
    Keys.onEscapePressed: event => event.accepted = hasOverlay && !Shell.currentDialog && navigation.goBack()

    Connections {
        target: view.Window.window

        function onActiveFocusItemChanged() {
            // A part that hides gives the keyboard back to the window, which no one chose.
            const item = view.Window.activeFocusItem
            if (item && item !== view && item !== view.Window.contentItem)
                view.isMenuFocused = view.isInMenu(item)
        }
    }

    // The linter of this Qt knows no StandardKey, which the engine has.
    Shortcut {
        sequences: [StandardKey.Back] // qmllint disable unqualified
        enabled: !Shell.currentDialog
        onActivated: view.navigation.goBack()
    }

    Shortcut {
        sequence: "F10"
        enabled: !view.isWide && !view.hasOverlay
        onActivated: view.openDrawer()
    }

    Item {
        id: shell

        anchors.fill: parent
        visible: !view.hasOverlay

        SideMenu {
            id: pane

            width: view.isWide ? implicitWidth : 0
            height: parent.height
            visible: view.isWide
        }

        RowLayout {
            id: header

            x: pane.width + Theme.pageMargin(content.width)
            y: view.isWide ? 18 : 8
            width: content.width - 2 * Theme.pageMargin(content.width)
            height: Theme.headerHeight
            spacing: 4

            LazyPart {
                id: paneToggle

                isShown: !view.isWide
                Layout.fillWidth: false

                sourceComponent: IconButton {
                    objectName: "MenuButton"
                    text: qsTrId("MenuButtonLabel")
                    iconName: "menu"
                    iconSize: Theme.iconSize
                }

                Connections {
                    target: paneToggle.item as IconButton
                    function onClicked() { view.openDrawer() }
                }
            }

            LazyPart {
                isShown: view.navigation.canGoBack
                Layout.fillWidth: false

                sourceComponent: IconButton {
                    objectName: "BackButton"
                    text: qsTrId("BackButtonLabel")
                    iconName: "back"
                    iconSize: Theme.iconSize
                    onClicked: Shell.navigation.goBack()
                }
            }

            BreadcrumbBar {
                titles: view.navigation.breadcrumbTitles
                font: view.isWide ? Theme.title : Theme.subtitle
                Layout.fillWidth: true
                Layout.leftMargin: !view.isWide || view.navigation.canGoBack ? 6 : 0
                onChosen: index => view.navigation.navigateToBreadcrumb(index)
            }
        }

        PageLoader {
            id: content

            objectName: "ContentHost"
            anchors { left: pane.right; right: parent.right; top: header.bottom; bottom: parent.bottom }
            anchors.topMargin: view.isWide ? 12 : 4
            host: view.navigation.contentHost
        }
    }

    LazyPart {
        id: overlayBar

        width: parent.width
        height: Theme.headerHeight
        isShown: view.hasOverlay

        sourceComponent: Rectangle {
            color: Theme.pane

            RowLayout {
                anchors { fill: parent; leftMargin: Shell.navigation.canGoBack ? 8 : 16; rightMargin: 16 }
                spacing: 10

                IconButton {
                    objectName: "BackButton"
                    text: qsTrId("BackButtonLabel")
                    iconName: "back"
                    iconSize: Theme.iconSize
                    visible: Shell.navigation.canGoBack
                    onClicked: Shell.navigation.goBack()
                }

                AppIcon {}
                Label { text: qsTrId("AppName"); font: Theme.strong; Layout.fillWidth: true }
            }
        }
    }

    PageLoader {
        id: overlay

        objectName: "OverlayHost"
        anchors { left: parent.left; right: parent.right; top: overlayBar.bottom; bottom: parent.bottom }
        host: view.navigation.overlayHost
        visible: view.hasOverlay
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.BackButton
        cursorShape: undefined
        onClicked: view.navigation.goBack()
    }
}
