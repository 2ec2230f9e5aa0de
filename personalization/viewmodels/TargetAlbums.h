#pragma once

#include "app/models/BindableBase.h"
#include "data/Enums.h"
#include "personalization/folders/AlbumCollection.h"

namespace Orvinel::SolvaneApp::App {

/// Reads the albums of a target's slideshow, and stores every change to them at once.
class TargetAlbums : public BindableBase {
public:
    explicit TargetAlbums(Data::PersonalizationTarget target);

    AlbumCollection* Sources() const { return m_sources.get(); }

    /// Drops the albums whose folders are gone. The Pictures library takes the place of the last.
    void Validate() { Run(ValidateAsync()); }

    Event<> Stored;

private:
    QCoro::Task<> ValidateAsync();
    void StoreAlbums();
    void StoreDisabledAlbums();

    Data::PersonalizationTarget m_target;
    std::shared_ptr<AlbumCollection> m_sources = MakeModel<AlbumCollection>();
    std::vector<Subscription> m_subscriptions;
    bool m_isValidating = false;
};

} // namespace Orvinel::SolvaneApp::App
