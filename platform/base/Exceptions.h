#pragma once

#include "platform/base/OrderedMap.h"

#include <QString>

#include <exception>
#include <functional>
#include <string>

namespace Orvinel::SolvaneApp {

/// The base of everything that Solvane throws. Catch `std::exception`, since libraries throw too.
class Exception : public std::exception {
public:
    explicit Exception(const QString& message, std::exception_ptr inner = {});

    const char* what() const noexcept override { return m_message.c_str(); }
    QString Message() const { return QString::fromStdString(m_message); }

    /// The failure that caused this one, or null.
    std::exception_ptr InnerException() const { return m_inner; }

    /// What an error report says beyond the message.
    virtual Properties Data() const { return {}; }

private:
    std::string m_message;
    std::exception_ptr m_inner;
};

/// An argument is missing, empty or out of range.
class InvalidArgument : public Exception {
public:
    explicit InvalidArgument(const QString& parameter, const QString& message = "The value is missing or not valid.");
};

/// A text does not have the form that it must have.
class FormatError : public Exception {
    using Exception::Exception;
};

/// A stored value has another type than the one asked for.
class WrongType : public Exception {
    using Exception::Exception;
};

/// The call does not fit the object's present state.
class InvalidState : public Exception {
    using Exception::Exception;
};

class Unsupported : public Exception {
    using Exception::Exception;
};

/// A system call on a file or folder failed.
class FileSystemException : public Exception {
public:
    /// `action` completes "Cannot ...", as in "read"; `code` is the errno value.
    FileSystemException(const QString& action, const QString& path, int code);

    int Code() const { return m_code; }
    bool IsNotFound() const;
    bool IsAccessDenied() const;
    bool IsDiskFull() const;

private:
    int m_code;
};

QString MessageOf(const std::exception& error);

/// The name of the error's class with its namespaces, joined by dots.
QString TypeNameOf(const std::exception& error);

using FailureHandler = std::function<void(const std::exception&)>;

/// Hands a kept failure to the handler. Does nothing for a null one.
void Inspect(std::exception_ptr failure, const FailureHandler& handler);

/// Writes one line to standard error, behind the program's name.
void PrintError(const QString& message);

/// How many lines `PrintError` has written in this process.
int PrintedErrorCount();

} // namespace Orvinel::SolvaneApp
