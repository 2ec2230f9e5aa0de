#pragma once

#include "app/Enums.h"
#include "app/models/BindableBase.h"

namespace Orvinel::SolvaneApp::App {

/// A button is there when its text is not blank.
struct DialogButtons {
    QString Primary;
    QString Secondary;
    QString Close;
    /// Without one: the primary button if there is one, else the secondary.
    std::optional<DialogButton> Default;

    bool operator==(const DialogButtons&) const = default;
};

/// The base of a dialog's model. DialogHost.qml draws the title and the buttons; between them stands the layout of the
/// dialog's name, which receives this as `model`. `DialogPresenter` shows it, once.
class Dialog : public Orvinel::SolvaneApp::App::BindableBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialogs are made by those who ask.")
    Q_PROPERTY(QString layout MEMBER m_layout CONSTANT)
    Q_PROPERTY(QString title READ Title NOTIFY titleChanged)
    Q_PROPERTY(QString primaryButtonText READ PrimaryButtonText NOTIFY primaryButtonTextChanged)
    Q_PROPERTY(QString secondaryButtonText READ SecondaryButtonText NOTIFY secondaryButtonTextChanged)
    Q_PROPERTY(QString closeButtonText READ CloseButtonText NOTIFY closeButtonTextChanged)
    Q_PROPERTY(Orvinel::SolvaneApp::App::DialogButton defaultButton READ DefaultButton NOTIFY defaultButtonChanged)
    Q_PROPERTY(bool isPrimaryButtonEnabled READ IsPrimaryButtonEnabled NOTIFY isPrimaryButtonEnabledChanged)
    Q_PROPERTY(bool isSecondaryButtonEnabled READ IsSecondaryButtonEnabled NOTIFY isSecondaryButtonEnabledChanged)

public:
    /// The name is that of the layout, and of the page view that is reported.
    Dialog(QString name, QString title, DialogButtons buttons);

    QString Title() const { return m_title; }
    QString PrimaryButtonText() const { return m_buttons.Primary; }
    QString SecondaryButtonText() const { return m_buttons.Secondary; }
    QString CloseButtonText() const { return m_buttons.Close; }
    DialogButton DefaultButton() const;
    virtual bool IsPrimaryButtonEnabled() const { return true; }
    virtual bool IsSecondaryButtonEnabled() const { return true; }

    /// The user pressed a button; Escape counts as `Close`.
    Q_INVOKABLE void press(Orvinel::SolvaneApp::App::DialogButton button);
    /// Closes the dialog, whatever `OnButtonClick` would say.
    void Hide(DialogResult result = DialogResult::None) { m_result.Complete(result); }
    /// The layout could not be loaded.
    Q_INVOKABLE void fail() { m_result.Complete(std::nullopt); }

    /// Throws when the dialog could not be shown.
    QCoro::Task<DialogResult> WaitForResultAsync() const;

Q_SIGNALS:
    void titleChanged();
    void primaryButtonTextChanged();
    void secondaryButtonTextChanged();
    void closeButtonTextChanged();
    void defaultButtonChanged();
    void isPrimaryButtonEnabledChanged();
    void isSecondaryButtonEnabledChanged();

protected:
    /// False keeps the dialog open.
    virtual bool OnButtonClick(DialogButton) { return true; }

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
    bool m_isPrimaryButtonEnabled = true;
    bool m_isSecondaryButtonEnabled = true;
    Completion<std::optional<DialogResult>> m_result;
};

} // namespace Orvinel::SolvaneApp::App
