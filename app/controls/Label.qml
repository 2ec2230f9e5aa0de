import QtQuick
import Solvane

// Text that a screen reader reads on its own.
ThemedText {
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
