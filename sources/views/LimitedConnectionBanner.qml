import QtQuick
import Solvane

// Made only once the connection calls for it, which is seldom.
LazyPart {
    id: banner

    // The page's model, which is the network's.
    required model
    readonly property BaseNetworkViewModel network: model as BaseNetworkViewModel

    isShown: network.HasBanner

    sourceComponent: InfoBar {
        id: info

        required property BaseNetworkViewModel model

        objectName: "Banner"
        title: info.model.BannerTitle
        message: qsTrId("LimitedConnectionInfo/Message")
        severity: InfoBar.Warning
        onCloseClicked: info.model.CloseBanner()
    }
}
