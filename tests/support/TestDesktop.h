#pragma once

#include "platform/storage/File.h"

#include <QByteArrayList>

#include <optional>

namespace Orvinel::SolvaneApp::Testing {

/// Puts the test, and the programs that it starts from now on, on a GNOME desktop whose settings are a file in the
/// temporary home. Needs no bus and no display.
class TestDesktop {
public:
    TestDesktop();

    /// The file that the desktop has been told to show; none before the first.
    std::optional<Platform::File> Background() const;
    std::optional<Platform::File> LockScreen() const;

    /// Makes the desktop turn down every picture, or only the keys named, or take them again.
    void Refuse(const QByteArrayList& keys = {"picture-uri", "picture-uri-dark", "picture-filename"}) const;
    void Accept() const;
};

} // namespace Orvinel::SolvaneApp::Testing
