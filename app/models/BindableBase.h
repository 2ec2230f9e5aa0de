#pragma once

#include "platform/base/Async.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Orvinel::SolvaneApp::App {

/// The base of everything that a layout binds to. Each property that may change has a notify signal of its own, named
/// after it, and a property that never changes is `CONSTANT`:
///
///     Q_PROPERTY(bool isPin READ IsPin WRITE SetIsPin NOTIFY isPinChanged FINAL)
///     void SetIsPin(bool value) { SetProperty(m_isPin, value, &Model::isPinChanged); }
///
/// A change announces every property whose value it altered, the computed ones included, and no other, so a binding
/// wakes only when what it reads has changed. A setter emits its own property's signal; a computed property's signal
/// is emitted where what it is computed from changes, after comparing the old inputs with the new, or the value with
/// the one last announced, which the class keeps in a field of its own where computing it is cheap. Nothing reads the
/// properties back. A command is a `Q_INVOKABLE` member.
class BindableBase : public QObject, public std::enable_shared_from_this<BindableBase> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QObject::QObject;

protected:
    /// Stores a value that differs and emits the property's own signal, and tells whether it did. The storage may be
    /// the value of a computed property that was last announced.
    template <typename Value, typename Model>
    bool SetProperty(Value& storage, const std::type_identity_t<Value>& value, void (Model::*changed)())
    {
        if (storage == value)
            return false;
        storage = value;
        Q_EMIT(static_cast<Model*>(this)->*changed)();
        return true;
    }

    /// Emits the notify signal of every property, changed or not, so that a control that has moved by itself goes
    /// back to the value that holds.
    void AnnounceAll();

    /// Lets one of the object's coroutines run on, and keeps the object alive until it has ended, also after its page
    /// has gone. Only for an object from `MakeModel`, and not yet in its constructor.
    template <typename Result>
    void Run(QCoro::Task<Result> task)
    {
        RunDetached(std::move(task), [self = shared_from_this()](const std::exception& error) { PrintFailure(error); });
    }
};

/// Makes a model that ends from the event loop, since one of its own commands may be what lets go of it.
template <typename Model, typename... Arguments>
std::shared_ptr<Model> MakeModel(Arguments&&... arguments)
{
    return {new Model(std::forward<Arguments>(arguments)...), [](Model* model) { model->deleteLater(); }};
}

} // namespace Orvinel::SolvaneApp::App
