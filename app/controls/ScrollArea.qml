import QtQuick
import QtQuick.Templates as T
import Solvane

// Scrolls up and down, and keeps the control that the keyboard reaches in view.
Flickable {
    id: area

    readonly property Item focusedItem: Window.activeFocusItem
    readonly property real cursorY: focusedItem?.cursorRectangle?.y ?? 0

    function scrollBy(distance: real) {
        contentY = Math.max(0, Math.min(contentY + distance, contentHeight - height))
    }

    function holds(item: Item): bool {
        let ancestor = item
        while (ancestor && ancestor !== contentItem)
            ancestor = ancestor.parent
        return ancestor === contentItem
    }

    // A text area grows with its text, and may outgrow the view.
    function revealCursor() {
        if (!(focusedItem instanceof TextEdit) || !holds(focusedItem))
            return
        const cursor = focusedItem.mapToItem(area, focusedItem.cursorRectangle)
        scrollBy(Math.min(cursor.y - Theme.spacing, Math.max(0, cursor.y + cursor.height + Theme.spacing - height)))
    }

    // Only a control that the keys moved to is brought into view. Focus also lands on its own when the window is
    // activated again after a dialog, and on the enclosing focus scope (a loader or a whole group) when the focused row
    // is destroyed; revealing those scrolled the page to the top of a group that is taller than the view. Scrolling
    // under a pressed button would also take the click away from it. Text fields are no controls, but know the reason.
    function isReachedByKeys(item: Item): bool {
        const reason = (item as T.Control)?.focusReason ?? (item as T.TextField)?.focusReason
            ?? (item as T.TextArea)?.focusReason
        return reason === Qt.TabFocusReason || reason === Qt.BacktabFocusReason || reason === Qt.ShortcutFocusReason
    }

    function reveal(item: Item) {
        if (!item || !holds(item) || !isReachedByKeys(item))
            return
        const top = item.mapToItem(area, 0, 0).y - Theme.groupSpacing
        const bottom = top + item.height + 2 * Theme.groupSpacing
        scrollBy(top < 0 ? top : Math.min(top, Math.max(0, bottom - height)))
    }

    contentWidth: width
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true
    clip: true
    T.ScrollBar.vertical: ScrollBar {}

    onFocusedItemChanged: reveal(focusedItem)
    onCursorYChanged: revealCursor()
    onContentHeightChanged: revealCursor()

    Keys.onPressed: event => {
        event.accepted = event.key === Qt.Key_PageDown || event.key === Qt.Key_PageUp
        if (event.accepted)
            scrollBy((event.key === Qt.Key_PageDown ? 0.9 : -0.9) * height)
    }
}
