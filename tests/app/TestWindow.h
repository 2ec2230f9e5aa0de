#pragma once

#include "app/ForegroundApp.h"
#include "tests/support/Testing.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

namespace Orvinel::SolvaneApp::Testing {

/// Solvane's real window on a screen of 1920 x 1080, driven with mouse and key events. Any warning of QML fails the
/// test. Declare it after the buses, servers and settings that it is to find.
///
/// A control's name is its `objectName`, or else the text that it shows. Only what is visible is found.
class TestWindow {
public:
    /// Opens the window as `solvane PAGE` would, and waits for the page.
    explicit TestWindow(const QString& page = {});
    /// Returns as soon as the window is shown.
    explicit TestWindow(const Platform::Activation& activation);
    /// Closes the window, and waits for the work that it started.
    ~TestWindow();

    App::ForegroundApp& Application() const { return *m_app; }
    QQuickWindow& Window() const { return m_app->Window(); }

    /// Replaces the page by these controls, to try them on their own. The values are known in it by name.
    QQuickItem& ShowControls(const QString& controls, const QVariantMap& values = {}) const;

    /// Null when there is no such control just now.
    QQuickItem* TryFind(const QString& name) const;
    bool Has(const QString& name) const { return TryFind(name) != nullptr; }
    /// Waits for the control, and throws when it does not come.
    QQuickItem& Find(const QString& name) const;
    [[nodiscard]] bool Shows(const QString& name) const;
    [[nodiscard]] bool Hides(const QString& name) const;

    QVariant Property(const QString& name, const char* property) const { return Find(name).property(property); }
    QString Text(const QString& name) const { return Property(name, "text").toString(); }
    bool IsChecked(const QString& name) const { return Property(name, "checked").toBool(); }
    /// The name of the control that has the keyboard, or of the nearest named one around it.
    QString Focused() const;

    /// Scrolls to the control, waits until it is enabled and stands still, and gives its middle in the window.
    QPoint Reach(const QString& name) const;
    void Click(const QString& name, Qt::MouseButton button = Qt::LeftButton) const;
    enum class Pointer { Mouse, Finger };
    /// Presses the control a little longer than a long press takes, and lets it go.
    void Hold(const QString& name, Pointer pointer) const;
    /// Opens a choice box, and clicks the entry with that text.
    void Choose(const QString& box, const QString& entry) const;
    /// Replaces the text of a field, key by key.
    void Type(const QString& name, const QString& text) const;
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
    /// Presses Tab until the control has the keyboard, and throws when it never gets it.
    void TabTo(const QString& name) const;

    void Resize(int width, int height = 800) const;
    /// Waits until no unawaited work is left. An open dialog counts as work.
    void Settle() const;

    /// The window's pixels, once they have stopped moving. Where SOLVANE_SCREENSHOTS names a folder, they are also
    /// saved there under the name.
    QImage Screenshot(const QString& name = {}) const;
    /// Where SOLVANE_SCREENSHOTS is set: saves the window light and dark, 500 and 1400 pixels wide.
    void SaveScreenshots(const QString& name, int height = 800) const;

    /// The warnings so far, for a test that expects some. They no longer fail it.
    QStringList TakeWarnings() const;
    /// Polishes and draws the window as its next frame, so that what the layouts settle is in place.
    void LayOut() const;

private:
    std::unique_ptr<App::ForegroundApp> m_app;
};

} // namespace Orvinel::SolvaneApp::Testing
