import QtQuick.Layouts
import Solvane

// A part of a page that is made when it is first shown (see LazyItem). It fills the width of its layout.
LazyItem {
    Layout.fillWidth: true
}
