import QtQuick
import Solvane

// A picture that fills the view's width, and can be zoomed and moved by mouse, wheel and touch.
Item {
    id: view

    property alias picture: canvas.picture
    // Where the whole picture lies, for an animation to start from or land on.
    readonly property alias frame: frame

    // How much larger than fitted the picture is, and which point of it is wanted in the middle, as fractions.
    property real magnification: 1
    property real centerX: 0.5
    property real centerY: 0.5

    readonly property real minimumZoom: Math.max(0.1, width / Math.max(1, canvas.pictureSize.width))
    readonly property real zoom: minimumZoom * magnification
    readonly property bool isZoomed: magnification > 1.01

    signal tapped
    signal doubleTapped
    signal swiped(bool isToTheLeft)
    signal menuRequested(point position)

    function reduced(): var { return canvas.reduced(1280) }

    // The picture's edge along one axis. What is smaller than the view is centred, and what is larger leaves no gap.
    function edge(center: real, length: real, room: real): real {
        return length <= room ? (room - length) / 2 : Math.min(0, Math.max(room - length, room / 2 - center * length))
    }

    function moveBy(dx: real, dy: real) {
        glide.stop()
        centerX = (width / 2 - frame.x - dx) / Math.max(1, frame.width)
        centerY = (height / 2 - frame.y - dy) / Math.max(1, frame.height)
    }

    // Keeps the picture's point under `position` where it is.
    function zoomTo(wanted: real, position: point, isAnimated: bool) {
        const target = Math.min(8, Math.max(1, wanted))
        const growth = target / magnification
        glide.stop()
        glide.target = {
            magnification: target,
            centerX: (position.x - frame.x + (width / 2 - position.x) / growth) / Math.max(1, frame.width),
            centerY: (position.y - frame.y + (height / 2 - position.y) / growth) / Math.max(1, frame.height)
        }
        glide.start()
        if (!isAnimated)
            glide.complete()
    }

    function zoomBy(factor: real) { zoomTo(magnification * factor, Qt.point(width / 2, height / 2), false) }

    onPictureChanged: {
        glide.stop()
        magnification = 1
        centerX = centerY = 0.5
    }

    Item {
        id: frame

        objectName: "PictureFrame"
        x: view.edge(view.centerX, width, view.width)
        y: view.edge(view.centerY, height, view.height)
        width: canvas.pictureSize.width * view.zoom
        height: canvas.pictureSize.height * view.zoom
    }

    PictureCanvas {
        id: canvas

        anchors.fill: parent
        place: Qt.rect(frame.x, frame.y, frame.width, frame.height)
    }

    MouseArea {
        id: pointer

        property point start
        property point last
        property bool isDragging: false

        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        cursorShape: !view.isZoomed ? Qt.ArrowCursor : pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor

        onPressed: mouse => {
            start = last = Qt.point(mouse.x, mouse.y)
            isDragging = false
        }
        onPositionChanged: mouse => {
            if (Math.hypot(mouse.x - start.x, mouse.y - start.y) > drag.threshold)
                isDragging = true
            if (view.isZoomed)
                view.moveBy(mouse.x - last.x, mouse.y - last.y)
            last = Qt.point(mouse.x, mouse.y)
        }
        onReleased: mouse => {
            const picturePixels = (mouse.x - start.x) / view.zoom
            if (mouse.button === Qt.LeftButton && !view.isZoomed && Math.abs(picturePixels) >= 350)
                view.swiped(picturePixels < 0)
        }
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton)
                view.menuRequested(last)
            else if (!isDragging)
                singleTap.restart()
        }
        onDoubleClicked: mouse => {
            if (mouse.button !== Qt.LeftButton)
                return
            singleTap.stop()
            view.zoomTo(view.isZoomed ? 1 : 4, last, true)
            view.doubleTapped()
        }
        onPressAndHold: if (!isDragging) view.menuRequested(last)
        onWheel: wheel => {
            if (wheel.modifiers & Qt.ControlModifier)
                view.zoomTo(view.magnification * 1.25 ** (wheel.angleDelta.y / 120), Qt.point(wheel.x, wheel.y), false)
            else
                view.moveBy(wheel.angleDelta.x / 2, wheel.angleDelta.y / 2)
        }
    }

    PinchHandler {
        property real before

        target: null
        onActiveChanged: before = view.magnification
        onActiveScaleChanged: if (active) view.zoomTo(before * activeScale, centroid.position, false)
    }

    // A tap counts only once it is clear that no second one follows.
    Timer { id: singleTap; interval: 300; onTriggered: view.tapped() }

    ParallelAnimation {
        id: glide

        property var target: ({ magnification: 1, centerX: 0.5, centerY: 0.5 })

        Glide { target: view; property: "magnification"; to: glide.target.magnification }
        Glide { target: view; property: "centerX"; to: glide.target.centerX }
        Glide { target: view; property: "centerY"; to: glide.target.centerY }
    }

    component Glide: NumberAnimation { duration: Theme.smooth; easing.type: Easing.OutCubic }
}
