import QtQuick
import Solvane

// Shows the page that a page host holds.
Loader {
    id: loader

    required property PageHost host

    function showPage() {
        source = ""
        if (host.model)
            setSource(host.layout + ".qml", { model: host.model })
    }

    transform: Translate { id: shift }

    onLoaded: if (host.side) slide.restart()
    onStatusChanged: if (status === Loader.Error) console.error("Failed to load Page " + host.layout)

    Connections {
        target: loader.host

        function onPageChanged() { loader.showPage() }
    }

    ParallelAnimation {
        id: slide

        NumberAnimation {
            target: shift
            property: "x"
            from: 48 * loader.host.side
            to: 0
            duration: Theme.smooth
            easing.type: Easing.OutCubic
        }
        NumberAnimation { target: loader; property: "opacity"; from: 0; to: 1; duration: Theme.smooth }
    }
}
