#pragma once

#include "platform/storage/File.h"

#include <QCoroTask>

/// A migration that fails or is killed runs again from the old settings, but files do not come back. So a step that
/// cannot repeat a change to a file only notes it. The notes are settings: they count once the migration is stored,
/// and outlive a process that dies before it has acted on them. The files lie in or below the local folder.
namespace Orvinel::SolvaneApp::Data::PendingFileChanges {

void Delete(const Platform::File& file);
void Rename(const Platform::File& file, const QString& newName);

bool Any();
/// Makes the changes and forgets them. A file that cannot be changed stays as it is.
QCoro::Task<> ApplyAsync();

} // namespace Orvinel::SolvaneApp::Data::PendingFileChanges
