#include "platform/system/ChosenLanguage.h"

#include "platform/storage/AtomicFile.h"
#include "platform/storage/XdgFolders.h"
#include "platform/system/TextCatalogue.h"

namespace Orvinel::SolvaneApp::Platform::ChosenLanguage {

namespace {

/// A file of its own, so that a message about settings that cannot be read is still in the user's language.
File Record()
{
    return XdgFolders::State().FileNamed("language");
}

} // namespace

QString Get()
{
    const File record = Record();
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

} // namespace Orvinel::SolvaneApp::Platform::ChosenLanguage
