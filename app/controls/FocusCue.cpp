#include "app/controls/FocusCue.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace Orvinel::SolvaneApp::App {

FocusCue::FocusCue()
{
    qApp->installEventFilter(this);
}

bool FocusCue::eventFilter(QObject* watched, QEvent* event)
{
    std::optional<bool> isKeyboard;
    switch (event->type()) {
    case QEvent::KeyPress:
        // A modifier alone starts no keyboard work: it may go with a click.
        if (const int key = static_cast<QKeyEvent*>(event)->key();
            key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_Meta)
            isKeyboard = true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        isKeyboard = false;
        break;
    default:
        break;
    }
    if (isKeyboard && std::exchange(m_isKeyboardInUse, *isKeyboard) != *isKeyboard)
        Q_EMIT isKeyboardInUseChanged();
    return QObject::eventFilter(watched, event);
}

} // namespace Orvinel::SolvaneApp::App
