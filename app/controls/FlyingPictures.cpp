#include "app/controls/FlyingPictures.h"

namespace Orvinel::SolvaneApp::App {

using namespace std::chrono_literals;

void FlyingPictures::prepare(const QString& key, QQuickItem* item, const QImage& picture)
{
    m_key = key;
    m_expiry.setRemainingTime(5s);
    m_prepared = {};
    if (item && !picture.isNull())
        m_prepared = {picture, item->mapRectToScene(item->boundingRect())};
}

PreparedPicture FlyingPictures::take(const QString& key)
{
    PreparedPicture prepared = std::exchange(m_prepared, {});
    return key == m_key && !m_expiry.hasExpired() ? prepared : PreparedPicture();
}

} // namespace Orvinel::SolvaneApp::App
