#pragma once

#include <QString>

#include <map>

namespace Orvinel::SolvaneApp::Testing {

/// What a round has done, by kind, and what it found wrong, each failure naming its fault, stage and check.
class Tally {
public:
    explicit Tally(QString round)
        : m_round(std::move(round))
    {
    }

    void Count(const QString& what, int number = 1) { m_counts[what] += number; }
    /// Prints the failure at once, so that a long round shows it as it happens.
    void Fail(const QString& fault, const QString& stage, const QString& check, const QString& detail);
    /// Prints a line of progress or a measurement.
    void Note(const QString& line) const;

    int Failures() const { return m_failures; }
    /// The round's last line, which scripts/stress adds up: "tally <round>; <kind>=<count>; ...; failed=<count>".
    void PrintSummary() const;

private:
    QString m_round;
    std::map<QString, int> m_counts;
    int m_failures = 0;
};

} // namespace Orvinel::SolvaneApp::Testing
