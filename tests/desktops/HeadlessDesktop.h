#pragma once

#include "tests/support/ChildProcess.h"

#include <QImage>

#include <list>

namespace Orvinel::SolvaneApp::Testing {

/// A real desktop without a screen, on a session bus of its own. The test and the programs that it starts run in it.
class HeadlessDesktop {
public:
    static constexpr QSize Size{1920, 1080};

    HeadlessDesktop() = default;
    ~HeadlessDesktop();

    // One of these, once.
    void StartBareX11();
    void StartXfce();
    void StartSway();
    void StartGnome();
    void StartBudgie();
    void StartPlasma();
    void StartLxqt();
    void StartLxde();
    void StartMate();
    void StartCinnamon();

    /// Ends pcmanfm-qt's desktop and starts another, as the next login would.
    void RestartLxqt();

    /// Starts a program that ends with the desktop, and waits until it has taken the name on the session bus.
    void StartService(const QString& name, const QString& program, const QStringList& arguments = {});

    /// Runs a program to its end, and gives its output. Throws when it fails.
    static QString Run(const QString& program, const QStringList& arguments);

    /// The whole screen as the desktop shows it, its own panels and icons included.
    QImage Screenshot() const;

    /// The top-level windows that the screen shows, each by a line that tells which it is.
    QStringList TopLevelWindows() const;

private:
    ChildProcess& Start(const QString& program, const QStringList& arguments = {});
    void StartXServer();
    void StartSessionBus();

    std::list<ChildProcess> m_processes;
};

} // namespace Orvinel::SolvaneApp::Testing
