#pragma once

#include "app/dialogs/Dialog.h"

#include <QVariantMap>

namespace Orvinel::SolvaneApp::App {

/// What stands below a message: a layout by its name, such as "LinkButton", and the properties to give it.
struct ExtraContent {
    QString Layout;
    QVariantMap Values;
};

/// For `Messages::ShowMessageAsync`. It always has a reject button.
class MessageDialogModel : public Orvinel::SolvaneApp::App::Dialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialogs are made by those who ask.")
    Q_PROPERTY(QString message MEMBER m_message CONSTANT FINAL)
    Q_PROPERTY(QString extraLayout MEMBER m_extraLayout CONSTANT FINAL)
    Q_PROPERTY(QVariantMap extraValues MEMBER m_extraValues CONSTANT FINAL)

public:
    MessageDialogModel(QString title, QString message, DialogButtons buttons, ExtraContent content);

private:
    QString m_message;
    QString m_extraLayout;
    QVariantMap m_extraValues;
};

} // namespace Orvinel::SolvaneApp::App
