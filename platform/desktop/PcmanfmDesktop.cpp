#include "platform/desktop/PcmanfmDesktop.h"

#include "platform/base/Text.h"
#include "platform/desktop/DesktopCalls.h"
#include "platform/system/Clock.h"
#include "platform/system/IniFile.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

using namespace std::chrono_literals;

namespace Orvinel::SolvaneApp::Platform {
namespace {

using namespace DesktopCalls;

// Both answer at once, but take the new picture only after the command has returned.
constexpr auto SaveLimit = 5s;
constexpr auto SavePause = 100ms;

/// The picture is already fitted to the screen, so stretching it changes nothing but fills the screen for certain.
/// pcmanfm-qt ignores "zoom", and pcmanfm's "crop" would cut what does not fit.
const char Mode[] = "stretch";

/// The settings files of every profile. The desktop's profile is a choice of the session's start-up files, and only the
/// running desktop writes the new name, which has never been used before.
QStringList ProfileFiles(const QString& program, const QString& pattern)
{
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + program);
    QStringList files;
    for (const QString& profile : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QString& name : QDir(folder.filePath(profile)).entryList({pattern}, QDir::Files))
            files << folder.filePath(profile + '/' + name);
    }
    return files;
}

/// Waits until the desktop has saved the picture in one of its files. One that is slower still may yet take it.
template <typename Read>
QCoro::Task<> AwaitSavedAsync(QString program, QString pattern, QString path, Read read)
{
    for (auto waited = 0ms; waited < SaveLimit; waited += SavePause) {
        if (std::ranges::any_of(ProfileFiles(program, pattern),
                                [&](const QString& file) { return read(file) == path; }))
            co_return;
        co_await Clock::DelayAsync(SavePause);
    }
    throw DesktopUnconfirmedException(NotKept(program + ' ' + pattern));
}

QString ReadQtSetting(const QString& file)
{
    return QSettings(file, QSettings::IniFormat).value("Desktop/Wallpaper").toString();
}

/// GLib's key files escape a few characters with a backslash.
QString ReadGLibSetting(const QString& file)
{
    static const QRegularExpression Escape(R"(\\(.))");
    const QString value = ReadIniGroup(file, "*").Get("wallpaper");
    QString text;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& escape : Escape.globalMatch(value)) {
        const QChar code = escape.captured(1).front();
        text += value.mid(done, escape.capturedStart() - done);
        text += code == 's' ? QChar(' ')
            : code == 'n'   ? QChar('\n')
            : code == 't'   ? QChar('\t')
            : code == 'r'   ? QChar('\r')
                            : code;
        done = escape.capturedEnd();
    }
    return text + value.mid(done);
}

/// Where a running pcmanfm listens: in the runtime folder, named after the display.
QString PcmanfmSocket()
{
    static const QRegularExpression Display(R"(^([^:]*):(\d+))");
    const QRegularExpressionMatch display = Display.match(qEnvironmentVariable("DISPLAY"));
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return Format("{0}/pcmanfm-socket-{1}-{2}", folder, display.captured(1), display.captured(2));
}

/// Whether a socket listens at the path. Asked of the kernel's table rather than by connecting, since pcmanfm takes any
/// connection as a command, and opens a file-manager window for an empty one.
bool IsListening(const QString& path)
{
    // Each line reads "Num: RefCount Protocol Flags Type St Inode Path". A listening socket accepts connections
    // (__SO_ACCEPTCON in its flags) and is itself unconnected (state 01). A socket file left by a pcmanfm that has
    // ended is in no line at all.
    constexpr uint AcceptsConnections = 0x10000;
    QFile table("/proc/net/unix");
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray end = ' ' + QFile::encodeName(path);
    // Its size reads as 0, so only readAll() reads it whole.
    for (const QByteArray& line : table.readAll().split('\n')) {
        if (!line.endsWith(end))
            continue;
        const QList<QByteArray> fields = line.chopped(end.size()).simplified().split(' ');
        if (fields.size() == 7 && (fields[3].toUInt(nullptr, 16) & AcceptsConnections) != 0 && fields[5] == "01")
            return true;
    }
    return false;
}

QCoro::Task<> SetWithPcmanfmQtAsync(File picture)
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    // Otherwise the command would start a pcmanfm-qt that takes the picture and ends without drawing it.
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered("org.pcmanfm.PCManFM").value())
        throw DesktopNotReadyException(NotReady("pcmanfm-qt"));

    co_await RunAsync("pcmanfm-qt", {"--set-wallpaper=" + picture.Path(), Format("--wallpaper-mode={0}", Mode)});
    co_await AwaitSavedAsync("pcmanfm-qt", "settings.conf", picture.Path(), ReadQtSetting);
}

QCoro::Task<> SetWithPcmanfmAsync(File picture)
{
    // A pcmanfm that found nobody listening would become the desktop itself, invisibly and for good.
    if (!IsListening(PcmanfmSocket()))
        throw DesktopNotReadyException(NotReady("pcmanfm"));

    co_await RunAsync("pcmanfm", {"--set-wallpaper=" + picture.Path(), Format("--wallpaper-mode={0}", Mode)});
    co_await AwaitSavedAsync("pcmanfm", "desktop-items-*.conf", picture.Path(), ReadGLibSetting);
}

} // namespace

QCoro::Task<> PcmanfmDesktop::SetBackgroundAsync(File picture) const
{
    if (m_program == Program::PcmanfmQt)
        co_await SetWithPcmanfmQtAsync(picture);
    else
        co_await SetWithPcmanfmAsync(picture);
}

} // namespace Orvinel::SolvaneApp::Platform
