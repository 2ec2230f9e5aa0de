import QtQuick
import Solvane

// A small screen with the current picture of a target or, without a target, of a daily source. It follows the settings
// by itself, and has the proportions of the user's screen.
Rectangle {
    id: control

    property alias target: preview.target
    property alias mode: preview.mode
    // Draws the desktop's panel or the lock screen's clock, over the picture as it was fitted to the target.
    property alias hasSystemLayer: preview.hasSystemLayer
    // Shows a progress ring while a new picture is on its way.
    property bool isBusy: false

    readonly property bool hasPicture: current.hasPicture
    readonly property bool isFramed: hasSystemLayer && target !== Data.PersonalizationTarget.None
    readonly property int frameWidth: isFramed ? 8 : 0
    property bool isChangeDue: false

    function refresh() {
        preview.refresh()
    }

    // With "ViewerOpening", just before the viewer is opened.
    function prepareToAnimate(key: string) {
        FlyingPictures.prepare(key, current, current.picture)
    }

    // With "ViewerClosing", when the user has come back.
    function animate(key: string) {
        flight.start(key, current)
    }

    function showPicture(isFirstOfProcess: bool) {
        isChangeDue = flight.running
        if (isChangeDue)
            return
        const isEntrance = !current.hasPicture && (isFirstOfProcess || !preview.isLoading)
        staging.picture = current.picture
        current.picture = preview.pictureSource
        change.duration = isEntrance ? 2 * Theme.smooth : Theme.smooth
        change.restart()
    }

    objectName: "Preview"
    implicitWidth: Math.round(Math.min(330, preview.displayPreviewSize.width / Screen.devicePixelRatio))
    implicitHeight: 2 * frameWidth + Math.round((implicitWidth - 2 * frameWidth) * preview.displayPreviewSize.height
                                                / Math.max(1, preview.displayPreviewSize.width))
    radius: isFramed ? 12 : Theme.cardRadius
    color: isFramed ? "#0c0c0e" : "transparent"
    border.color: isFramed && Theme.isDark ? Theme.controlBorder : color
    Accessible.role: Accessible.Graphic
    Accessible.name: hasPicture ? qsTrId("SystemPreview/Name") : qsTrId("SystemPreview/Empty")

    // A picture is announced before its files are made, and not every change announces those as well.
    onIsBusyChanged: if (!isBusy) refresh()

    SystemPreview {
        id: preview

        onPictureChanged: isFirstOfProcess => control.showPicture(isFirstOfProcess)
    }

    FlyingPicture {
        id: flight

        onFinished: if (control.isChangeDue) control.showPicture(false)
    }

    SoftShadow {}

    Rectangle {
        id: screen

        anchors { fill: parent; margins: control.frameWidth }
        radius: control.isFramed ? 5 : control.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.tint("#3a3f4b", Theme.faded(Theme.accent, 0.3)) }
            GradientStop { position: 1; color: Qt.tint("#1d2027", Theme.faded(Theme.accent, 0.12)) }
        }

        Icon {
            anchors.centerIn: parent
            name: control.isFramed || control.isBusy || preview.isLoading ? "" : "picture"
            color: "#80ffffff"
            size: 36
        }

        // The previous picture, during a change.
        PictureItem {
            id: staging

            anchors.fill: parent
            radius: screen.radius
            opacity: current.hasPicture ? 1 : 1 - current.opacity
        }

        PictureItem {
            id: current

            objectName: "PictureImage"
            anchors.fill: parent
            radius: screen.radius
            visible: !flight.running
        }

        DesktopLayer {
            anchors.fill: parent
            visible: control.isFramed && control.target === Data.PersonalizationTarget.Background
        }

        LockScreenLayer {
            anchors.fill: parent
            radius: screen.radius
            time: preview.currentTime
            date: preview.currentDate
            visible: control.isFramed && control.target === Data.PersonalizationTarget.Lockscreen
        }

        Rectangle {
            objectName: "LoadingRing"
            anchors.centerIn: parent
            width: 40
            height: 40
            radius: 20
            color: "#b0000000"
            visible: control.isBusy

            Spinner { anchors.centerIn: parent; color: "white" }
        }
    }

    NumberAnimation {
        id: change

        target: current
        property: "opacity"
        from: 0
        to: 1
        easing.type: Easing.OutQuad
        onFinished: staging.picture = undefined
    }
}
