import QtQuick

// A Repeater whose rows lie in a layout. Qt 6.4's layouts hold a row that a repeater removes until they are next
// polished, and a layout resized before that lays out the row after it is deleted, which crashes the window. So a row
// that goes leaves its layout at once, and the layout forgets it. Two things follow: a row reads its layout by id, as
// its `parent` is null while it is destroyed, and no row may be removed from within the layout's own sizing (a binding
// on a row's width), which would lay the layout out again while it lays out.
Repeater {
    onItemRemoved: (index, item) => {
        const layout = item.parent
        item.parent = null
        layout?.ensurePolished()
    }
}
