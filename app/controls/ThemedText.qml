import QtQuick
import Solvane

// Text in the theme's fonts and colours, and plain, so that nothing from outside is ever taken for markup. It has no
// node of its own for a screen reader: it is the text of a control or a part of one, which the control's node names.
// Text that a screen reader reads on its own is a Label.
Text {
    property bool isSecondary: false

    color: !enabled ? Theme.disabledText : isSecondary ? Theme.secondaryText : Theme.text
    font: isSecondary ? Theme.caption : Theme.body
    textFormat: Text.PlainText
    wrapMode: elide === Text.ElideNone || maximumLineCount < 100 ? Text.Wrap : Text.NoWrap
    verticalAlignment: Text.AlignVCenter
}
