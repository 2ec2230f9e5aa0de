import QtQuick
import QtQuick.Templates as T
import Solvane

T.ApplicationWindow {
    id: window

    // Once, as the window opens: later, the size is the user's.
    Component.onCompleted: {
        const size = Shell.openingSize(window)
        width = size.width
        height = size.height
    }
    minimumWidth: 420
    minimumHeight: 420
    title: qsTrId("AppName")
    color: Theme.window

    ShellView {
        anchors.fill: parent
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
