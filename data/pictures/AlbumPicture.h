#pragma once

#include "core/storage/AlbumFile.h"
#include "data/pictures/Picture.h"

namespace Orvinel::SolvaneApp::Data {

class AlbumPicture : public virtual Picture {
public:
    /// Copies the user's file into the cache, reads its caption and renders it. Throws for a file that cannot be read
    /// or is no whole picture; the cache then is as it was.
    virtual QCoro::Task<std::optional<Platform::File>> InitializeLocalCacheAsync(Core::AlbumFile file) = 0;
};

} // namespace Orvinel::SolvaneApp::Data
