#pragma once

#include <QObject>
#include <QQmlEngine>

namespace Orvinel::SolvaneApp::App {

/// Whether the user works the window with the keyboard just now: from a key until the next press of the mouse.
///
/// Qt's `visualFocus` is true only for focus that Tab or a shortcut moved, so a control that gets the keyboard back
/// from a closing dialog, or that a dialog gives it when it opens, shows no ring although it has the keys. The focus
/// ring follows the keyboard by this instead.
class FocusCue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isKeyboardInUse READ IsKeyboardInUse NOTIFY isKeyboardInUseChanged FINAL)

public:
    FocusCue();

    bool IsKeyboardInUse() const { return m_isKeyboardInUse; }

Q_SIGNALS:
    void isKeyboardInUseChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_isKeyboardInUse = false;
};

} // namespace Orvinel::SolvaneApp::App
