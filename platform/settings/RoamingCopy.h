#pragma once

#include "platform/storage/File.h"

namespace Orvinel::SolvaneApp::Platform::RoamingCopy {

/// The file through which the roaming store travels: settings.json in the roaming folder, which the user's own sync
/// service may carry to their other computers. Only the roaming store goes into it; local values and folder tokens
/// belong to this computer.
File Location();

/// Takes the file in when somebody else has replaced it since this computer last wrote or read it, and otherwise
/// writes the roaming store out when it differs from the file. Taking in announces the data as changed, as roaming
/// data that arrives from another computer does. Never throws: a failure is printed, and costs no setting.
void Synchronize();

/// For each write of the roaming store. Once the write has reached the disk, the store is written out, and the file
/// replaced only when its bytes would change: a sync service sees no churn. The writer of the latest change wins over
/// a file that arrived meanwhile.
void NoteChange();
/// For the end of an outermost transaction. A draft's writes wait for `AfterDraftCommit`.
void AfterCommit();
void AfterDraftCommit();

} // namespace Orvinel::SolvaneApp::Platform::RoamingCopy
