#pragma once

#include "data/pictures/Picture.h"

namespace Orvinel::SolvaneApp::Data {

/// A picture that its service chose for one market.
class MarketPicture : public virtual Picture {
public:
    /// As in "en-US".
    virtual QString Market() const = 0;
};

} // namespace Orvinel::SolvaneApp::Data
