/*
 * Polls a Qt Quick window for a named control, looking it up anew each round and scrolling the
 * flickables around it, until its middle can be given in scene coordinates.
 */
#pragma once

#include "tests/support/Testing.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace Orvinel::SolvaneApp::Testing {

/// The visible item of that name under the item, or null.
inline QQuickItem* FindNamed(QQuickItem* item, const QString& name)
{
    if (!item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = FindNamed(child, name))
            return found;
    }
    return nullptr;
}

/// Brings the control into view, and gives its middle once it stands still there.
inline std::optional<QPoint> Reach(QQuickWindow& window, const QString& name)
{
    std::optional<QPoint> last;
    const bool isReached = Eventually([&] {
        QQuickItem* item = FindNamed(window.contentItem(), name);
        if (!item || !item->isEnabled())
            return false;
        for (QQuickItem* area = item->parentItem(); area; area = area->parentItem()) {
            if (!area->inherits("QQuickFlickable"))
                continue;
            const double middle = item->mapToItem(area, item->boundingRect().center()).y();
            // Content shorter than the view gives 0, since std::clamp needs an upper bound that is
            // not below the lower.
            const double end = std::max(0.0, area->property("contentHeight").toDouble() - area->height());
            // In a view 400 high over content of 1000, a middle at 700 with contentY 0 gives 700 -
            // 200 = 500, which centres the item.
            if (middle < 8 || middle > area->height() - 8)
                area->setProperty(
                    "contentY",
                    std::clamp(area->property("contentY").toDouble() + middle - area->height() / 2, 0.0, end));
        }
        const QPoint middle = item->mapToScene(item->boundingRect().center()).toPoint();
        // An empty last fails the first round, so success takes the same point in two rounds
        // running.
        return std::exchange(last, middle) == middle && QRect({}, window.size()).contains(middle);
    });
    return isReached ? last : std::nullopt;
}

} // namespace Orvinel::SolvaneApp::Testing
