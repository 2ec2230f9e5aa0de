#include "app/models/BindableBase.h"

#include <QMetaProperty>

namespace Orvinel::SolvaneApp::App {

void BindableBase::AnnounceAll()
{
    // The derived classes' properties: this one has none. A signal that carries a value is emitted by its own class.
    const QMetaObject& type = *metaObject();
    for (int index = staticMetaObject.propertyOffset(); index < type.propertyCount(); ++index) {
        const QMetaProperty property = type.property(index);
        if (property.hasNotifySignal() && property.notifySignal().parameterCount() == 0)
            property.notifySignal().invoke(this, Qt::DirectConnection);
    }
}

} // namespace Orvinel::SolvaneApp::App
