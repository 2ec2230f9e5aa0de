#pragma once

#include <QByteArray>

namespace Orvinel::SolvaneApp::Platform {

/// Sets an environment variable for a while, so that the programs we start later find the user's own value.
class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(const char* name, const char* value)
        : m_name(name)
        , m_before(qgetenv(name))
    {
        qputenv(name, value);
    }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;
    ~ScopedEnvironmentVariable() { m_before.isNull() ? qunsetenv(m_name) : qputenv(m_name, m_before); }

private:
    QByteArray m_name;
    QByteArray m_before;
};

} // namespace Orvinel::SolvaneApp::Platform
