import QtQuick
import QtQuick.Templates as T
import Solvane

T.ApplicationWindow {
    id: window

    minimumWidth: 420
    minimumHeight: 420
    title: qsTrId("AppName")
    color: Theme.window

    // The window's own size, which it has from the start, where its content item has none until it is first shown:
    // the pages are laid out once, at the size that the user sees.
    ShellView {
        width: window.width
        height: window.height
        visible: !Shell.navigation.isSplashVisible
        focus: true
    }

    AppIcon {
        objectName: "SplashScreenPanel"
        anchors.centerIn: parent
        size: 168
        // Read only while it is shown: the first page is mostly ready before the window's first frame.
        source: visible ? Shell.navigation.splashScreenImage : ""
        visible: Shell.navigation.isSplashVisible
    }

    DialogHost {}

    Shortcut {
        sequences: ["Ctrl+Q", "Ctrl+W"]
        onActivated: window.close()
    }
}
