#include "app/models/BindableBase.h"

#include <QMetaProperty>

namespace Orvinel::SolvaneApp::App {

namespace {

/// The properties that announce their changes, which are those of the derived classes: this one has none. A signal
/// that carries a value is emitted by its own class.
template <typename Action>
void ForEachAnnounced(const QMetaObject& type, Action action)
{
    for (int index = BindableBase::staticMetaObject.propertyOffset(); index < type.propertyCount(); ++index) {
        const QMetaProperty property = type.property(index);
        if (property.hasNotifySignal() && property.notifySignal().parameterCount() == 0)
            action(property);
    }
}

} // namespace

void BindableBase::AnnounceChanges()
{
    if (!m_readsBack || m_announced.isEmpty())
        return;
    qsizetype position = 0;
    ForEachAnnounced(*metaObject(), [&](const QMetaProperty& property) {
        QVariant value = property.read(this);
        QVariant& announced = m_announced[position++];
        if (value != announced) {
            announced = std::move(value);
            property.notifySignal().invoke(this, Qt::DirectConnection);
        }
    });
}

void BindableBase::AnnounceAll()
{
    if (m_readsBack)
        m_announced = ReadAnnounced();
    ForEachAnnounced(*metaObject(), [this](const QMetaProperty& property) {
        property.notifySignal().invoke(this, Qt::DirectConnection);
    });
}

void BindableBase::connectNotify(const QMetaMethod& signal)
{
    // A signal of QObject's, such as `destroyed`, may be connected while a derived constructor is still running.
    if (m_readsBack && m_announced.isEmpty() && signal.methodIndex() >= staticMetaObject.methodOffset())
        m_announced = ReadAnnounced();
}

QVariantList BindableBase::ReadAnnounced() const
{
    QVariantList values;
    ForEachAnnounced(*metaObject(), [&](const QMetaProperty& property) { values.append(property.read(this)); });
    return values;
}

} // namespace Orvinel::SolvaneApp::App
