import QtQuick
import Solvane

// Plain text, so that nothing from outside is ever taken for markup.
Text {
    property bool isSecondary: false

    color: !enabled ? Theme.disabledText : isSecondary ? Theme.secondaryText : Theme.text
    font: isSecondary ? Theme.caption : Theme.body
    textFormat: Text.PlainText
    wrapMode: elide === Text.ElideNone || maximumLineCount < 100 ? Text.Wrap : Text.NoWrap
    verticalAlignment: Text.AlignVCenter

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
