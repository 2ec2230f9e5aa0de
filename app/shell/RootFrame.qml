import QtQuick
import QtQuick.Templates as T
import Solvane

T.ApplicationWindow {
    id: window

    width: Math.min(1120, Screen.desktopAvailableWidth)
    height: Math.min(780, Screen.desktopAvailableHeight)
    minimumWidth: 420
    minimumHeight: 420
    title: qsTrId("AppStoreName")
    color: Theme.window

    NavigationView {
        anchors.fill: parent
        visible: !Shell.Navigation.IsSplashVisible
        focus: true
    }

    AppIcon {
        objectName: "SplashScreenPanel"
        anchors.centerIn: parent
        size: 112
        visible: Shell.Navigation.IsSplashVisible
    }

    DialogHost {}

    Shortcut {
        sequences: ["Ctrl+Q", "Ctrl+W"]
        onActivated: window.close()
    }
}
