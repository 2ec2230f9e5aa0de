import QtQuick
import Solvane

// Flies a picture that another page gave to `FlyingPictures.Prepare` onto an item of this one.
Item {
    id: animation

    // Hide the destination's own picture meanwhile.
    readonly property bool running: flight.running
    property rect origin
    property rect destination
    property Item destinationItem
    property real progress

    signal finished

    // False when nothing was prepared under the key; `finished` then does not follow.
    function start(key: string, item: Item): bool {
        const prepared = FlyingPictures.take(key)
        if (!prepared.hasPicture || !Window.contentItem)
            return false
        proxy.picture = prepared.picture
        origin = prepared.place
        destinationItem = item
        flight.restart()
        return true
    }

    function between(from: real, to: real): real {
        return from + (to - from) * progress
    }

    // A page that has just come into view may still be laying itself out.
    onProgressChanged: destination = destinationItem.mapToItem(null, 0, 0, destinationItem.width, destinationItem.height)

    // It keeps its first size and is only scaled, so that it is painted once.
    PictureItem {
        id: proxy

        objectName: "FlyingPicture"
        parent: flight.running ? animation.Window.contentItem : animation
        x: animation.between(animation.origin.x, animation.destination.x)
        y: animation.between(animation.origin.y, animation.destination.y)
        width: Math.min(animation.origin.width, 1280)
        height: width * animation.origin.height / Math.max(1, animation.origin.width)
        visible: flight.running

        transform: Scale {
            xScale: animation.between(animation.origin.width, animation.destination.width) / Math.max(1, proxy.width)
            yScale: animation.between(animation.origin.height, animation.destination.height) / Math.max(1, proxy.height)
        }
    }

    NumberAnimation {
        id: flight

        target: animation
        property: "progress"
        from: 0
        to: 1
        duration: 1.5 * Theme.smooth
        easing.type: Easing.OutCubic
        onFinished: {
            proxy.picture = undefined
            animation.finished()
        }
    }
}
