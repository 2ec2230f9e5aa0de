#pragma once

#include "platform/media/PictureMetadata.h"

namespace Orvinel::SolvaneApp::Platform {

/// What needs Exiv2, which is large, and which only saving a picture or showing its details calls. It lives in a
/// module of its own, which a program loads at its first call instead of at its start.
class MediaModule {
public:
    virtual ~MediaModule() = default;

    /// The module, loaded at the first call from the build that made this program, or else from the installed
    /// library folder. Throws where it is missing.
    static const MediaModule& Get();

    virtual Properties ReadPictureMetadata(const File& file, const QStringList& names) const = 0;
    virtual QByteArray WithPictureMetadata(const QByteArray& picture, const PictureMetadata& metadata) const = 0;

    /// The function of the module that gives its one instance, as `const MediaModule* SolvaneMediaModule()`.
    static constexpr char EntryPoint[] = "SolvaneMediaModule";
};

} // namespace Orvinel::SolvaneApp::Platform
