#pragma once

#include "core/telemetry/Telemetry.h"
#include "core/telemetry/TelemetryTransmitter.h"

#include <QStringList>

#include <vector>

namespace Orvinel::SolvaneApp::Testing {

/// Keeps what this process reports, from the moment it is reported. For tests that link `solvane_core`.
class TelemetryRecorder : public Core::TelemetryTransmitter {
public:
    struct Report {
        /// An event's name, or an error's code as in "HPH001".
        QString Name;
        Properties Values;
        /// An error's message.
        QString Message;
    };

    /// Makes a new one the process's transmitter, and sets the privacy mode `Full`.
    static TelemetryRecorder& Install()
    {
        const auto recorder = std::make_shared<TelemetryRecorder>();
        Core::Telemetry::ReplaceTransmitter(recorder);
        Core::Telemetry::SetPrivacyMode(Core::PrivacyMode::Full);
        return *recorder;
    }

    const std::vector<Report>& Events() const { return m_events; }
    const std::vector<Report>& Errors() const { return m_errors; }
    QStringList EventNames() const { return NamesOf(m_events); }
    QStringList ErrorCodes() const { return NamesOf(m_errors); }

    /// The properties of the last event of that name, or error of that code. Throws when there was none.
    Properties LastEvent(const QString& name) const { return Last(m_events, name); }
    Properties LastError(const QString& code) const { return Last(m_errors, code); }

    void Clear()
    {
        m_events.clear();
        m_errors.clear();
    }

private:
    void TrackEvent(const QString& name, const Properties& properties) override
    {
        m_events.push_back({name, properties});
    }

    void TrackError(const std::exception& error, const Properties& properties) override
    {
        m_errors.push_back({properties.Get("Code"), properties, MessageOf(error)});
    }

    QCoro::Task<> FlushAsync() override { co_return; }

    static QStringList NamesOf(const std::vector<Report>& reports)
    {
        QStringList names;
        for (const Report& report : reports)
            names.append(report.Name);
        return names;
    }

    static Properties Last(const std::vector<Report>& reports, const QString& name)
    {
        const QStringList names = NamesOf(reports);
        if (!names.contains(name))
            throw Exception(name + " was not reported, only: " + names.join(", "));
        return reports[names.lastIndexOf(name)].Values;
    }

    std::vector<Report> m_events;
    std::vector<Report> m_errors;
};

} // namespace Orvinel::SolvaneApp::Testing
