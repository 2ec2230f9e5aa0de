/*
 * Builds the messages of the exception types, sorts errno values into cases that a caller can act
 * on, and turns a caught failure into text. A message is kept as UTF-8 bytes and read back as
 * UTF-8, so file names in any script survive the trip through `what()`. The only shared state is
 * the count of printed errors, which is atomic so that threads may print at the same time.
 */
#include "platform/base/Exceptions.h"

#include "platform/base/Text.h"

#include <cxxabi.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

namespace Orvinel::SolvaneApp {

Exception::Exception(const QString& message, std::exception_ptr inner)
    : m_message(message.toStdString())
    , m_inner(std::move(inner))
{
}

InvalidArgument::InvalidArgument(const QString& parameter, const QString& message)
    : Exception(Format("{0}: {1}", parameter, message))
{
}

FileSystemException::FileSystemException(const QString& action, const QString& path, int code)
    : Exception(
          Format("Cannot {0} {1}: {2}", action, path, QString::fromStdString(std::system_category().message(code))))
    , m_code(code)
{
}

bool FileSystemException::IsNotFound() const
{
    // ENOTDIR means that a parent in the path is a file, so nothing can exist below it.
    return m_code == ENOENT || m_code == ENOTDIR;
}

bool FileSystemException::IsAccessDenied() const
{
    return m_code == EACCES || m_code == EPERM || m_code == EROFS;
}

bool FileSystemException::IsDiskFull() const
{
    return m_code == ENOSPC || m_code == EDQUOT;
}

QString MessageOf(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

QString TypeNameOf(const std::exception& error)
{
    // The error is polymorphic, so this names the class that was thrown, not `std::exception`.
    const char* mangled = typeid(error).name();
    // The demangler allocates with malloc, hence free. It gives null on failure, and the mangled
    // name then serves.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           &std::free);
    return QString::fromLatin1(name ? name.get() : mangled).replace("::", ".");
}

void Inspect(std::exception_ptr failure, const FailureHandler& handler)
{
    if (!failure)
        return;
    try {
        // Rethrowing is the way to reach the object behind an exception_ptr. What does not derive
        // from `std::exception` passes on to the caller, as does anything that the handler throws.
        std::rethrow_exception(std::move(failure));
    } catch (const std::exception& error) {
        handler(error);
    }
}

namespace {

std::atomic<int> printedErrors = 0;

} // namespace

int PrintedErrorCount()
{
    return printedErrors;
}

void PrintError(const QString& message)
{
    ++printedErrors;
    // Messages quote file names and replies, which must not start new lines or steer a terminal.
    QString line = message;
    for (QChar& character : line) {
        if (character.category() == QChar::Other_Control)
            character = u' ';
    }
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, qUtf8Printable(line));
}

} // namespace Orvinel::SolvaneApp
