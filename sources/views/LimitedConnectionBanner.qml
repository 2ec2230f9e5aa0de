import QtQuick
import Solvane

InfoBar {
    required property BaseNetworkViewModel model

    objectName: "Banner"
    title: model.BannerTitle
    message: qsTrId("LimitedConnectionInfo/Message")
    severity: InfoBar.Warning
    visible: model.HasBanner
    onCloseClicked: model.CloseBanner()
}
