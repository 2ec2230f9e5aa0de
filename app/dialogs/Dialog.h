#pragma once

#include "app/Enums.h"
#include "app/models/BindableBase.h"

namespace Orvinel::SolvaneApp::App {

/// A button is there when its text is not blank.
struct DialogButtons {
    QString Accept;
    QString Reject;
    QString Dismiss;
    /// Without one: the accept button if there is one, else the reject button.
    std::optional<DialogButton> Default;

    bool operator==(const DialogButtons&) const = default;
};

/// The base of a dialog's model. DialogHost.qml draws the title and the buttons; between them stands the layout of the
/// dialog's name, which receives this as `model`. `DialogPresenter` shows it, once.
class Dialog : public Orvinel::SolvaneApp::App::BindableBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialogs are made by those who ask.")
    Q_PROPERTY(QString layout MEMBER m_layout CONSTANT FINAL)
    Q_PROPERTY(QString title READ Title NOTIFY titleChanged FINAL)
    Q_PROPERTY(QString acceptButtonText READ AcceptButtonText NOTIFY acceptButtonTextChanged FINAL)
    Q_PROPERTY(QString rejectButtonText READ RejectButtonText NOTIFY rejectButtonTextChanged FINAL)
    Q_PROPERTY(QString dismissButtonText READ DismissButtonText NOTIFY dismissButtonTextChanged FINAL)
    Q_PROPERTY(
        Orvinel::SolvaneApp::App::DialogButton defaultButton READ DefaultButton NOTIFY defaultButtonChanged FINAL)
    Q_PROPERTY(bool isAcceptButtonEnabled READ IsAcceptButtonEnabled NOTIFY isAcceptButtonEnabledChanged FINAL)
    Q_PROPERTY(bool isRejectButtonEnabled READ IsRejectButtonEnabled NOTIFY isRejectButtonEnabledChanged FINAL)

public:
    /// The name is that of the layout, and of the page view that is reported.
    Dialog(QString name, QString title, DialogButtons buttons);

    QString Title() const { return m_title; }
    QString AcceptButtonText() const { return m_buttons.Accept; }
    QString RejectButtonText() const { return m_buttons.Reject; }
    QString DismissButtonText() const { return m_buttons.Dismiss; }
    DialogButton DefaultButton() const;
    virtual bool IsAcceptButtonEnabled() const { return true; }
    virtual bool IsRejectButtonEnabled() const { return true; }

    /// The user pressed a button; Escape counts as `Dismiss`.
    Q_INVOKABLE void press(Orvinel::SolvaneApp::App::DialogButton button);
    /// Closes the dialog, whatever `HandlePress` would say.
    void Hide(DialogResult result = DialogResult::None) { m_result.Complete(result); }
    /// The layout could not be loaded.
    Q_INVOKABLE void fail() { m_result.Complete(std::nullopt); }

    /// Throws when the dialog could not be shown.
    QCoro::Task<DialogResult> WaitForResultAsync() const;

Q_SIGNALS:
    void titleChanged();
    void acceptButtonTextChanged();
    void rejectButtonTextChanged();
    void dismissButtonTextChanged();
    void defaultButtonChanged();
    void isAcceptButtonEnabledChanged();
    void isRejectButtonEnabledChanged();

protected:
    /// False keeps the dialog open.
    virtual bool HandlePress(DialogButton) { return true; }

    void SetTitle(const QString& title) { SetProperty(m_title, title, &Dialog::titleChanged); }
    void SetButtons(const DialogButtons& buttons);
    /// Emits the signal of each button whose being enabled differs from what was last announced. A derived dialog
    /// calls it where what its answers are computed from changes, and first at the end of its constructor.
    void AnnounceButtonStates();

private:
    QString m_layout;
    QString m_title;
    DialogButtons m_buttons;
    // As last announced.
    bool m_isAcceptButtonEnabled = true;
    bool m_isRejectButtonEnabled = true;
    Completion<std::optional<DialogResult>> m_result;
};

} // namespace Orvinel::SolvaneApp::App
