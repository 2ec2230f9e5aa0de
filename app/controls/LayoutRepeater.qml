import QtQuick

// A Repeater whose rows lie in a layout. Qt 6.4's layouts hold a row that a repeater removes until they are next
// polished, and a layout resized before that lays out the row after it is deleted, which crashes the window. So a row
// that goes leaves its layout at once, and the layout forgets it.
Repeater {
    onItemRemoved: (index, item) => {
        const layout = item.parent
        item.parent = null
        layout?.ensurePolished()
    }
}
