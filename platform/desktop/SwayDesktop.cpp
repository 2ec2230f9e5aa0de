#include "platform/desktop/SwayDesktop.h"

#include "platform/base/Text.h"
#include "platform/desktop/AppliedPictures.h"
#include "platform/desktop/DesktopCalls.h"
#include "platform/storage/Folder.h"
#include "platform/system/TextCatalogue.h"

#include <QRegularExpression>

namespace Orvinel::SolvaneApp::Platform {
namespace {

using namespace DesktopCalls;

constexpr int CannotConnect = 1;

bool IsHarmless(const QString& path)
{
    static const QRegularExpression Harmless(R"(\A/[A-Za-z0-9/._-]+\z)");
    return Harmless.match(path).hasMatch();
}

/// sway reads a path twice, as part of its command and then as a shell word, and no quoting survives both. A path that
/// would need any is reached through a link in the runtime folder.
QString HarmlessPathTo(const File& picture)
{
    if (IsHarmless(picture.Path()))
        return picture.Path();

    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!IsHarmless(runtime) || !IsHarmless('/' + picture.Name()))
        throw DesktopException(Format(TextCatalogue::Find("Desktop/UnusablePath"), picture.Path()));
    const Folder link = Folder(runtime).FolderNamed("solvane-applied");
    ReplaceLink(link, picture.Parent().Path());
    return link.FileNamed(picture.Name()).Path();
}

} // namespace

QCoro::Task<> SwayDesktop::SetBackgroundAsync(File picture) const
{
    const QString command = Format(R"(output * bg "{0}" fill)", HarmlessPathTo(picture));
    const ProgramResult result = co_await TryRunAsync("swaymsg", {command});
    if (result.ExitCode == CannotConnect)
        throw DesktopNotReadyException(NotReady("sway"));
    if (result.ExitCode != 0)
        throw DesktopException(Refused("sway", result.Errors + result.Output));
}

} // namespace Orvinel::SolvaneApp::Platform
