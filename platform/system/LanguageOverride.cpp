#include "platform/system/LanguageOverride.h"

#include "platform/storage/AtomicFile.h"
#include "platform/storage/KnownFolders.h"
#include "platform/system/TextCatalogue.h"

namespace Orvinel::SolvaneApp::Platform::LanguageOverride {

namespace {

/// A file of its own, so that a message about settings that cannot be read is still in the user's language.
StorageFile Record()
{
    return KnownFolders::State().File("language");
}

} // namespace

QString Get()
{
    const StorageFile record = Record();
    return record.Exists() ? QString::fromUtf8(record.ReadAll()).trimmed() : QString();
}

void Set(const QString& tag)
{
    WriteAtomically(Record(), tag.toUtf8());
    Apply();
}

void Apply()
{
    TextCatalogue::SetLanguage(Get());
}

} // namespace Orvinel::SolvaneApp::Platform::LanguageOverride
