import QtQuick
import QtQuick.Layouts
import Solvane

// The heading of a page that covers the window. A text glyph or a way back stands before it when the window is narrow.
RowLayout {
    id: bar

    enum GlyphType { None, Text, Navigation }

    property alias title: heading.text
    property alias horizontalAlignment: heading.horizontalAlignment
    property string glyph
    property int glyphType: PageHeading.None
    // Shows the glyph at every width.
    property bool hasTextGlyph: false
    readonly property bool isNarrow: Window.width < Theme.wideWindow

    spacing: 12

    IconButton {
        objectName: "HomeButton"
        text: qsTrId("BackButtonLabel")
        iconName: bar.glyph
        visible: !bar.hasTextGlyph && bar.isNarrow && bar.glyphType === PageHeading.Navigation
        onClicked: Shell.goHome()
    }

    Icon {
        name: bar.hasTextGlyph || (bar.isNarrow && bar.glyphType === PageHeading.Text) ? bar.glyph : ""
        size: 28
    }

    Label {
        id: heading

        font: bar.isNarrow ? Theme.subtitle : Theme.title
        Layout.fillWidth: true
        Accessible.role: Accessible.Heading
    }
}
