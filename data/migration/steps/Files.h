#pragma once

#include <QCoroTask>

// Steps on the files of the local folder. Each may find its work partly done, by a run that did not get to its end.
namespace Orvinel::SolvaneApp::Data {

QCoro::Task<> RemoveOldAnalyticsAsync();
QCoro::Task<> RemoveFeedbackFolderAsync();
/// "name..jpg" becomes "name.jpg". Fails at the first name that is taken.
QCoro::Task<> RepairDoubledDotsAsync();
/// The picture that the user had chosen for a target becomes its current local picture.
QCoro::Task<> AdoptCustomPicturesAsync();

QCoro::Task<> RebuildDailyCachesAsync();
QCoro::Task<> CompleteTargetCachesAsync();
/// For the fits that leave part of the display uncovered.
QCoro::Task<> RenderBorderedPicturesAgainAsync();

} // namespace Orvinel::SolvaneApp::Data
