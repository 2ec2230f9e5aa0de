#include "platform/desktop/GSettingsDesktop.h"

#include "platform/desktop/DesktopCalls.h"

#include <QRegularExpression>

namespace Orvinel::SolvaneApp::Platform {
namespace {

using namespace DesktopCalls;
using Keys = std::map<QString, QString>;

QString Quote(QString text)
{
    return '\'' + text.replace('\\', "\\\\").replace('\'', "\\'") + '\'';
}

/// The schema's keys that hold texts.
QCoro::Task<Keys> ReadAsync(QString schema)
{
    static const QRegularExpression Line(R"(^\S+ (\S+) ['"](.*)['"]$)", QRegularExpression::MultilineOption);
    static const QRegularExpression Escape(R"(\\(.))");

    const QString listing = co_await RunAsync("gsettings", {"list-recursively", schema});
    Keys keys;
    for (const QRegularExpressionMatch& line : Line.globalMatch(listing))
        keys[line.captured(1)] = line.captured(2).replace(Escape, "\\1");
    co_return keys;
}

QCoro::Task<> SetPictureAsync(QString schema, File picture)
{
    const QString address = picture.Url().toString(QUrl::FullyEncoded);
    Keys wanted{{"picture-uri", address}, {"picture-uri-dark", address}, {"picture-filename", picture.Path()}};
    Keys stored = co_await ReadAsync(schema);
    std::erase_if(wanted, [&](const auto& entry) { return !stored.contains(entry.first); });
    if (wanted.empty())
        throw DesktopException(NotKept(schema));

    for (const auto& [key, value] : wanted)
        co_await TryRunAsync("gsettings", {"set", schema, key, Quote(value)});

    // The exit code proves nothing: without a session bus it is 0, and the value is gone.
    stored = co_await ReadAsync(schema);
    const auto isKept = [&](const auto& entry) { return stored[entry.first] == entry.second; };
    if (const auto lost = std::ranges::find_if_not(wanted, isKept); lost != wanted.end()) {
        const QString reason = NotKept(schema + ' ' + lost->first);
        if (std::ranges::any_of(wanted, isKept))
            throw DesktopUnconfirmedException(reason);
        throw DesktopException(reason);
    }

    // "none" stands for a plain colour.
    if (stored["picture-options"] == "none")
        co_await TryRunAsync("gsettings", {"set", schema, "picture-options", "zoom"});
}

} // namespace

QCoro::Task<> GSettingsDesktop::SetBackgroundAsync(File picture) const
{
    return SetPictureAsync(m_schemas.Background, std::move(picture));
}

QCoro::Task<> GSettingsDesktop::SetLockScreenAsync(File picture) const
{
    if (m_schemas.LockScreen)
        co_await SetPictureAsync(m_schemas.LockScreen, picture);
}

} // namespace Orvinel::SolvaneApp::Platform
