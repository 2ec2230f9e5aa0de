/*
 * Prints a round's failures and notes as they come and its totals at the end, flushing each time,
 * because stdout is held back in a buffer when it goes to a pipe.
 */
#include "tests/stress/Tally.h"

#include <cstdio>

namespace Orvinel::SolvaneApp::Testing {

void Tally::Fail(const QString& fault, const QString& stage, const QString& check, const QString& detail)
{
    ++m_failures;
    // simplified() folds line breaks into spaces, so a failure stays on one line.
    std::printf("FAILED %s: fault \"%s\", stage \"%s\", check \"%s\": %s\n", qUtf8Printable(m_round),
                qUtf8Printable(fault), qUtf8Printable(stage), qUtf8Printable(check),
                qUtf8Printable(detail.simplified()));
    std::fflush(stdout);
}

void Tally::Note(const QString& line) const
{
    std::printf("%s: %s\n", qUtf8Printable(m_round), qUtf8Printable(line));
    std::fflush(stdout);
}

void Tally::PrintSummary() const
{
    std::printf("tally %s", qUtf8Printable(m_round));
    // The map yields the kinds in sorted order.
    for (const auto& [what, count] : m_counts)
        std::printf("; %s=%d", qUtf8Printable(what), count);
    std::printf("; failed=%d\n", m_failures);
    std::fflush(stdout);
}

} // namespace Orvinel::SolvaneApp::Testing
