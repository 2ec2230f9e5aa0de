#pragma once

#include "platform/base/Async.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Orvinel::SolvaneApp::App {

/// The base of everything that a layout binds to. One signal announces all of an object's properties, the computed
/// ones included, so a property is declared with `NOTIFY PropertyChanged`. A command is a `Q_INVOKABLE` member.
class BindableBase : public QObject, public std::enable_shared_from_this<BindableBase> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QObject::QObject;

Q_SIGNALS:
    void PropertyChanged();

protected:
    /// Stores and announces a value that differs, and tells whether it did.
    template <typename Value>
    bool SetProperty(Value& storage, const std::type_identity_t<Value>& value)
    {
        if (storage == value)
            return false;
        storage = value;
        Q_EMIT PropertyChanged();
        return true;
    }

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
