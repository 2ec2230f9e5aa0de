import QtQuick
import Solvane

// Shows the page of a frame.
Loader {
    id: loader

    required property PageFrame frame

    function showPage() {
        source = ""
        if (frame.model)
            setSource(frame.layout + ".qml", { model: frame.model })
    }

    transform: Translate { id: shift }

    onLoaded: if (frame.side) slide.restart()
    onStatusChanged: if (status === Loader.Error) console.error("Failed to load Page " + frame.layout)

    Connections {
        target: loader.frame

        function onPageChanged() { loader.showPage() }
    }

    ParallelAnimation {
        id: slide

        NumberAnimation {
            target: shift
            property: "x"
            from: 48 * loader.frame.side
            to: 0
            duration: Theme.smooth
            easing.type: Easing.OutCubic
        }
        NumberAnimation { target: loader; property: "opacity"; from: 0; to: 1; duration: Theme.smooth }
    }
}
