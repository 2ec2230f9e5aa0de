#pragma once

#include "data/Enums.h"
#include "tasks/schedulers/Delta.h"

namespace Orvinel::SolvaneApp::Tasks {

/// Says when the things that depend on one daily source fall due, in minutes from now (see Delta.h).
/// Every call reads the settings and the clock afresh. Nothing is ever due for a type that is no daily source.
class PictureUpdateScheduler {
public:
    explicit PictureUpdateScheduler(Data::PictureType pictureType);

    /// Whether a target follows the source, or its alert or auto-save is on.
    bool IsSyncRequired() const;

    /// Whether the target follows the source from day to day; keeping one of its pictures does not count.
    bool IsUsedBy(Data::PersonalizationTarget target) const;

    double DeltaOfNextPicture() const;
    double DeltaOfNextAlert() const;
    /// For the background or the lock screen.
    double DeltaOfNextChange(Data::PersonalizationTarget target) const;

    /// The earliest of them all.
    double DeltaOfNextSync() const;

private:
    Data::PictureType m_pictureType;
};

} // namespace Orvinel::SolvaneApp::Tasks
