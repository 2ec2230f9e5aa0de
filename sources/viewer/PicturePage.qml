import QtQuick
import QtQuick.Layouts
import Solvane

FocusScope {
    id: page

    required property PictureViewModel model
    // Without a picture there would be nothing to tap to bring the panels back.
    readonly property bool isBare: model.isFullscreenOn && (model.hasPicture || model.isLoading)
    readonly property bool hasPanels: !isBare && !opening.running
    readonly property bool takesKeys: !Shell.currentDialog && !menu.visible
    readonly property bool takesActionKeys: takesKeys && !model.canChoose && !model.isLoading
    // The bar is to take the focus once the dialog or menu that holds the keys has closed.
    property bool isCommandFocusDue: false

    function showMenu(position: point) {
        if (model.hasPicture && !model.canChoose)
            menu.popup(picture, position.x, position.y)
    }

    focus: true
    Keys.onMenuPressed: showMenu(Qt.point(width / 2, height / 2))
    onHasPanelsChanged: if (hasPanels) commandFocus.start()
    onTakesKeysChanged: if (takesKeys && isCommandFocusDue) commandFocus.start()

    Component.onCompleted: {
        if (!model.hasPicture || !opening.start("ViewerOpening", picture.frame))
            commandFocus.start()
    }

    Rectangle { anchors.fill: parent; color: page.isBare ? "black" : Theme.window }

    ZoomView {
        id: picture

        objectName: "ScrollViewerContainer"
        anchors.fill: parent
        picture: page.model.image
        visible: page.model.hasPicture && !page.model.isLoading
        opacity: opening.running ? 0 : 1
        Accessible.role: Accessible.Graphic
        Accessible.name: page.model.description

        onTapped: {
            page.model.isFullscreenOn = !page.model.isFullscreenOn
            page.model.trackGesture("Tap")
        }
        onDoubleTapped: {
            page.model.isFullscreenOn = true
            page.model.trackGesture("DoubleTap")
        }
        onSwiped: isToTheLeft => {
            if (!page.model.canBrowse)
                return
            if (isToTheLeft)
                page.model.previousPicture()
            else
                page.model.nextPicture()
            page.model.trackGesture(isToTheLeft ? "Left Swipe" : "Right Swipe")
        }
        onMenuRequested: position => page.showMenu(position)
    }

    Spinner { objectName: "IsLoading"; anchors.centerIn: parent; size: 40; visible: page.model.isLoading }

    ColumnLayout {
        objectName: "NoPicture"
        anchors { centerIn: parent; verticalCenterOffset: -bar.height / 2 }
        width: Math.min(360, page.width - 2 * Theme.cardPadding)
        spacing: Theme.cardPadding
        visible: !page.model.hasPicture && !page.model.isLoading

        Icon { name: "picture"; size: 56; color: Theme.secondaryText; Layout.alignment: Qt.AlignHCenter }
        Label { text: qsTrId("PicturePage/NoPicture"); horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }

        Button {
            objectName: "Troubleshoot"
            text: qsTrId("PicturePage/Troubleshoot")
            Layout.alignment: Qt.AlignHCenter
            onClicked: page.model.troubleshoot()
        }
    }

    PictureToolBar {
        id: bar

        objectName: "ToolBar"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: Theme.cardPadding }
        width: Math.min(860, page.width - 2 * anchors.margins)
        model: page.model
        visible: page.hasPanels
        isToolTipAllowed: !messageTime.running
    }

    // Gives the bar the focus once the commands that it shows and enables now have settled. An open dialog or menu
    // keeps the keys, which would otherwise reach the page behind it, where Escape goes back; the bar takes them when
    // it closes.
    Timer {
        id: commandFocus

        interval: 0
        onTriggered: {
            page.isCommandFocusDue = !page.takesKeys
            if (page.takesKeys)
                bar.focusFirstCommand()
        }
    }

    PopupSurface {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: bar.top; margins: Theme.spacing }
        width: message.width
        height: message.height
        visible: messageTime.running

        Label {
            id: message

            objectName: "ActionDone"
            width: Math.min(implicitWidth, bar.width)
            padding: 12
            Accessible.role: Accessible.AlertMessage
        }

        Timer { id: messageTime; interval: 3000 }
    }

    Menu {
        id: menu

        MenuItem { text: qsTrId("PicturePage/UseAsBackground"); iconName: "background"; onClicked: page.model.useAsBackground() }
        MenuItem { text: qsTrId("PicturePage/UseAsLockScreen"); iconName: "lockscreen"; onClicked: page.model.useAsLockScreen() }
        MenuSeparator {}
        MenuItem { text: qsTrId("PicturePage/Share"); iconName: "copy"; onClicked: page.model.share() }
        MenuItem { text: qsTrId("PicturePage/Save"); iconName: "save"; onClicked: page.model.save() }
        MenuItem { text: qsTrId("PicturePage/SaveLocal"); iconName: "download"; onClicked: page.model.saveLocal() }
    }

    Shortcut {
        sequence: "Left"
        enabled: page.takesKeys
        onActivated: picture.isZoomed ? picture.moveBy(80, 0) : page.model.previousPicture()
    }
    Shortcut {
        sequence: "Right"
        enabled: page.takesKeys
        onActivated: picture.isZoomed ? picture.moveBy(-80, 0) : page.model.nextPicture()
    }
    Shortcut { sequence: "Up"; enabled: page.takesKeys; onActivated: picture.moveBy(0, 80) }
    Shortcut { sequence: "Down"; enabled: page.takesKeys; onActivated: picture.moveBy(0, -80) }
    Shortcut { sequences: ["+", "=", "Ctrl++"]; enabled: page.takesKeys; onActivated: picture.zoomBy(1.5) }
    Shortcut { sequences: ["-", "Ctrl+-"]; enabled: page.takesKeys; onActivated: picture.zoomBy(1 / 1.5) }
    Shortcut { sequence: "F11"; enabled: page.takesKeys; onActivated: page.model.isFullscreenOn = !page.model.isFullscreenOn }
    Shortcut { sequence: "Ctrl+C"; enabled: page.takesActionKeys; onActivated: page.model.share() }
    Shortcut { sequence: "Ctrl+S"; enabled: page.takesActionKeys && page.model.hasPicture; onActivated: page.model.save() }
    Shortcut {
        sequence: "Ctrl+O"
        enabled: page.takesActionKeys && page.model.localFilePath !== ""
        onActivated: page.model.showInFileManager()
    }

    FlyingPicture { id: opening }

    Connections {
        target: page.model

        function onActionDone(text) {
            message.text = text
            messageTime.restart()
        }

        function onPictureUpdated() {
            if (page.model.hasPicture)
                commandFocus.start()
        }

        function onClosing() {
            if (picture.visible)
                FlyingPictures.prepare("ViewerClosing", picture.frame, picture.reduced())
        }
    }
}
