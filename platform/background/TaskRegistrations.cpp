/*
 * Stores the registrations as rows of one table and turns them back into structs. Every change
 * runs its statement first and then touches the stamp through RegistrationStore, which is how the
 * agent learns of it. Times are kept as UTC text, written and parsed in the same format.
 */
#include "platform/background/TaskRegistrations.h"

#include "platform/background/RegistrationStore.h"
#include "platform/base/Text.h"
#include "platform/settings/Database.h"
#include "platform/system/Clock.h"

using namespace std::chrono_literals;

namespace Orvinel::SolvaneApp::Platform {
namespace {

// UTC keeps a period from shifting with the time zone: 14:00 at two hours ahead is stored as
// 12:00.
QString StoredNow()
{
    return Clock::Now().toUTC().toString(Qt::ISODateWithMs);
}

} // namespace

std::vector<TaskRegistration> TaskRegistrations::All()
{
    std::vector<TaskRegistration> registrations;
    for (const QStringList& row :
         Database::Settings().Run("SELECT name, entry_point, kind, minutes, needs_internet, needs_user, counts_from,"
                                  " not_before FROM registration ORDER BY name")) {
        // A newer version may have left a kind of trigger that this one does not know.
        const int kind = QMetaEnum::fromType<RunTrigger::Kind>().keyToValue(qPrintable(row[2]));
        if (kind < 0)
            continue;
        registrations.push_back({
            .Name = row[0],
            .TaskName = row[1],
            .Trigger = {static_cast<RunTrigger::Kind>(kind), std::chrono::minutes(row[3].toInt())},
            .Conditions = {.InternetAvailable = row[4] == ToText(true), .UserPresent = row[5] == ToText(true)},
            .CountsFrom = QDateTime::fromString(row[6], Qt::ISODateWithMs),
            .NotBefore = QDateTime::fromString(row[7], Qt::ISODateWithMs),
        });
    }
    return registrations;
}

// Looks for the row alone, so a registration whose kind All skips still counts.
bool TaskRegistrations::IsRegistered(const QString& name)
{
    return Database::Settings().Value("SELECT 1 FROM registration WHERE name = ?", {name}).has_value();
}

void TaskRegistrations::Register(const TaskRegistration& registration)
{
    const RunTrigger& trigger = registration.Trigger;
    // Other kinds pass with their default period of zero; only a time trigger is measured by it.
    if (trigger.Type == RunTrigger::Kind::Time && trigger.Period < 1min)
        throw InvalidArgument("registration", "A time trigger needs a period of at least a minute.");

    // Replacing starts the period anew and carries over no hold, as not_before is not among the
    // columns. A 60-minute registration made again after 50 minutes counts its full 60 from then.
    Database::Settings().Run(
        "REPLACE INTO registration(name, entry_point, kind, minutes, needs_internet, needs_user, counts_from)"
        " VALUES(?, ?, ?, ?, ?, ?, ?)",
        {registration.Name, registration.TaskName, ToText(trigger.Type), ToText(trigger.Period.count()),
         ToText(registration.Conditions.InternetAvailable), ToText(registration.Conditions.UserPresent), StoredNow()});
    RegistrationStore::AnnounceChange();
}

bool TaskRegistrations::Unregister(const QString& name)
{
    // RETURNING yields a value only if a row was deleted, so one statement both removes and tells,
    // and an unknown name announces nothing.
    if (!Database::Settings().Value("DELETE FROM registration WHERE name = ? RETURNING name", {name}))
        return false;
    RegistrationStore::AnnounceChange();
    return true;
}

void TaskRegistrations::RestartPeriod(const QString& taskName)
{
    // Matches by task, not by name, so every time trigger of the task restarts while its
    // companions on other triggers keep their values. The literal must stay equal to the enum's
    // key.
    Database::Settings().Run(
        "UPDATE registration SET counts_from = ?, not_before = NULL WHERE entry_point = ? AND kind = 'Time'",
        {StoredNow(), taskName});
    RegistrationStore::AnnounceChange();
}

void TaskRegistrations::HoldUntil(const QString& name, const QDateTime& moment)
{
    // Leaves counts_from alone: a period that is over at 12:00 with a hold until 12:30 waits for
    // 12:30. An unknown name changes no row.
    Database::Settings().Run("UPDATE registration SET not_before = ? WHERE name = ?",
                             {moment.toUTC().toString(Qt::ISODateWithMs), name});
    RegistrationStore::AnnounceChange();
}

} // namespace Orvinel::SolvaneApp::Platform
