#include "app/controls/ConnectedAnimationService.h"

namespace Orvinel::SolvaneApp::App {

using namespace std::chrono_literals;

void ConnectedAnimationService::Prepare(const QString& key, QQuickItem* item, const QImage& picture)
{
    m_key = key;
    m_expiry.setRemainingTime(5s);
    m_prepared.clear();
    if (item && !picture.isNull())
        m_prepared = {{"Picture", picture}, {"Place", item->mapRectToScene(item->boundingRect())}};
}

QVariantMap ConnectedAnimationService::Take(const QString& key)
{
    const QVariantMap prepared = std::exchange(m_prepared, {});
    return key == m_key && !m_expiry.hasExpired() ? prepared : QVariantMap();
}

} // namespace Orvinel::SolvaneApp::App
