pragma ComponentBehavior: Bound

import QtQuick
import Solvane

// Made only once the connection calls for it, which is seldom.
LazyPart {
    id: banner

    required property BaseNetworkViewModel model

    isShown: model.hasBanner

    sourceComponent: InlineMessage {
        objectName: "Banner"
        title: banner.model.bannerTitle
        message: qsTrId("LimitedConnectionInfo/Message")
        severity: InlineMessage.Warning
        onCloseClicked: banner.model.closeBanner()
    }
}
