import QtQuick
import QtQuick.Templates as T
import Solvane

// A menu of `MenuItem`s and `MenuSeparator`s. `popup()` opens it at the pointer; it always stays inside the window.
T.Menu {
    id: menu

    function widestEntry(): real {
        let widest = 180
        for (let index = 0; index < count; ++index)
            widest = Math.max(widest, itemAt(index)?.implicitWidth ?? 0)
        return widest
    }

    implicitWidth: widestEntry() + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    margins: 8
    padding: 4
    overlap: 4
    delegate: MenuItem {}

    contentItem: ListView {
        implicitHeight: contentHeight
        model: menu.contentModel
        currentIndex: menu.currentIndex
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: ScrollBar {}
    }

    background: PopupSurface {}
}
