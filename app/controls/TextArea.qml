import QtQuick
import QtQuick.Templates as T
import Solvane

// Several lines of plain text. It grows with them, and Tab leaves it.
T.TextArea {
    id: area

    property bool hasError: false
    property int maximumLength: 32767

    // The user changed the text.
    signal textEdited

    implicitWidth: implicitBackgroundWidth
    implicitHeight: Math.max(120, contentHeight + topPadding + bottomPadding)
    padding: 10
    font: Theme.body
    color: enabled ? Theme.text : Theme.disabledText
    selectionColor: Theme.accent
    selectedTextColor: Theme.textOnAccent
    selectByMouse: true
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap

    onTextChanged: {
        // What does not fit is the end of what was just put in, not the end of the text.
        const excess = length - maximumLength
        const end = Math.max(cursorPosition, excess)
        if (excess > 0)
            remove(end - excess, end)
        if (activeFocus)
            textEdited()
    }
    Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
    Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)

    background: FieldSurface { isActive: area.activeFocus; hasError: area.hasError }

    ThemedText {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: area.padding }
        text: area.placeholderText
        color: Theme.secondaryText
        visible: !area.length && !area.preeditText
    }
}
