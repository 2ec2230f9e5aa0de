#include "platform/agent/RunScheduler.h"

#include "platform/background/RegistrationStore.h"
#include "platform/base/Async.h"
#include "platform/settings/Database.h"
#include "platform/settings/SettingsSection.h"
#include "platform/settings/Transaction.h"
#include "platform/system/Clock.h"
#include "platform/system/Package.h"

using namespace std::chrono_literals;

namespace Orvinel::SolvaneApp::Platform {
namespace {

using Kind = RunTrigger::Kind;

constexpr auto RetryDelay = 1min;
/// A task refuses to run for this long after the start of a run that never ended.
constexpr auto SecondTryDelay = 15min;

std::vector<TaskRegistration> ReadRegistrations()
{
    Database::ReopenSettingsIfReplaced();
    // A change is announced before its transaction is committed. Taking the write lock waits for that.
    const Transaction transaction;
    return TaskRegistrations::All();
}

/// The task that must run before any other, if there is one.
std::optional<QString> PendingSetUp()
{
    if (RegistrationStore::SetUpVersion() == Package::Version().toString())
        return std::nullopt;
    const bool hasData = SettingsSection::Local().Exists() || SettingsSection::Roaming().Exists();
    return hasData ? TaskRegistrations::AfterUpgradeTask : TaskRegistrations::FirstRunTask;
}

bool IsSetUp(const TaskRegistration& registration)
{
    return registration.Name == TaskRegistrations::FirstRunTask
        || registration.Name == TaskRegistrations::AfterUpgradeTask;
}

/// A run that its task let through has made the task's period begin anew.
bool HasLeftPeriodAlone(const QString& taskName, const QDateTime& started)
{
    return std::ranges::any_of(ReadRegistrations(), [&](const TaskRegistration& registration) {
        return registration.TaskName == taskName && registration.Trigger.Type == Kind::Time
            && registration.CountsFrom < started;
    });
}

bool AreMet(const RunConditions& needed, const RunConditions& met)
{
    return (!needed.InternetAvailable || met.InternetAvailable) && (!needed.UserPresent || met.UserPresent);
}

} // namespace

RunScheduler::RunScheduler(std::function<Circumstances()> readCircumstances)
    : m_readCircumstances(std::move(readCircumstances))
    , m_timer([this] { Review(); })
{
}

void RunScheduler::Start()
{
    Attempt([this] {
        if (const auto task = PendingSetUp())
            Launch({.Name = *task, .TaskName = *task});
    });
    Fire(Kind::SessionConnected);
}

void RunScheduler::Fire(Kind trigger)
{
    Attempt([&] {
        for (const TaskRegistration& registration : ReadRegistrations()) {
            if (registration.Trigger.Type == trigger)
                m_heldBack << registration.Name;
        }
    });
    Review();
}

void RunScheduler::FireNotificationAction(const QString& argument)
{
    Attempt([&] {
        for (const TaskRegistration& registration : ReadRegistrations()) {
            if (registration.Trigger.Type == Kind::NotificationAction)
                Launch(registration, {argument});
        }
    });
}

void RunScheduler::Review()
{
    const Circumstances present = m_readCircumstances();
    for (Run& run : m_runs) {
        if (run.Registration.Conditions.InternetAvailable && !present.Met.InternetAvailable)
            run.Process->Cancel(Cancellation::Reason::ConditionLoss);
    }
    // On waking the timer rings before logind tells of it. Waiting for logind makes one catch-up of the two.
    if (!present.IsAsleep && std::ranges::none_of(m_runs, IsSetUp, &Run::Registration))
        Attempt([&] { StartWhatIsDue(present.Met); });
}

void RunScheduler::Stop(Cancellation::Reason reason, std::function<void()> onStopped)
{
    m_onStopped = std::move(onStopped);
    for (Run& run : m_runs)
        run.Process->Cancel(reason);
    if (m_runs.empty())
        m_onStopped();
}

void RunScheduler::Attempt(const std::function<void()>& step)
{
    if (m_onStopped)
        return;
    try {
        step();
    } catch (const std::exception& error) {
        PrintFailure(error);
        m_timer.RingAt(Clock::Now().addDuration(RetryDelay));
    }
}

void RunScheduler::StartWhatIsDue(const RunConditions& met)
{
    const auto registrations = ReadRegistrations();

    // While a task runs, a missing registration may only be in the middle of being made anew.
    if (m_runs.empty()) {
        m_heldBack.removeIf(
            [&](const QString& name) { return std::ranges::count(registrations, name, &TaskRegistration::Name) == 0; });
    }

    // Events go first: a run for one also does what its task's time trigger is due for, but not the other way round.
    for (const TaskRegistration& registration : registrations) {
        if (!m_heldBack.contains(registration.Name) || IsRunning(registration.TaskName)
            || !AreMet(registration.Conditions, met))
            continue;
        Launch(registration);
        for (const TaskRegistration& served : registrations) {
            if (served.TaskName == registration.TaskName && AreMet(served.Conditions, met))
                m_heldBack.remove(served.Name);
        }
    }

    const QDateTime now = Clock::Now();
    std::optional<QDateTime> next;
    for (const TaskRegistration& registration : registrations) {
        if (registration.Trigger.Type != Kind::Time || IsRunning(registration.TaskName))
            continue;
        const QDateTime due = DueTime(registration, now);
        if (due > now)
            next = std::min(due, next.value_or(due));
        else if (AreMet(registration.Conditions, met))
            Launch(registration);
    }
    m_timer.RingAt(next);
}

QDateTime RunScheduler::DueTime(const TaskRegistration& registration, const QDateTime& now)
{
    const QDateTime start =
        std::max(registration.CountsFrom, m_lastEnds.value(registration.Name, registration.CountsFrom));
    // The clock has been set back. Waiting for it to get there again could take years.
    if (!start.isValid() || start > now) {
        TaskRegistrations::RestartPeriod(registration.TaskName);
        m_lastEnds.remove(registration.Name);
        return now.addDuration(registration.Trigger.Period);
    }
    const QDateTime end = start.addDuration(registration.Trigger.Period);
    const QDateTime due = registration.NotBefore.isValid() ? std::max(end, registration.NotBefore) : end;
    return std::min(due, m_secondTries.value(registration.TaskName, due));
}

bool RunScheduler::IsRunning(const QString& taskName) const
{
    return std::ranges::any_of(m_runs, [&](const Run& run) { return run.Registration.TaskName == taskName; });
}

void RunScheduler::Launch(const TaskRegistration& registration, const QStringList& arguments)
{
    const auto run = m_runs.emplace(m_runs.end());
    run->Registration = registration;
    run->Started = Clock::Now();
    run->Process.emplace(QStringList{registration.Name} + arguments, [this, run](std::optional<int> exitCode) {
        const TaskRegistration ended = run->Registration;
        const QDateTime started = run->Started;
        m_runs.erase(run);
        OnEnded(ended, started, exitCode);
    });
}

void RunScheduler::OnEnded(const TaskRegistration& registration, const QDateTime& started, std::optional<int> exitCode)
{
    if (m_onStopped && m_runs.empty())
        return m_onStopped();

    m_lastEnds[registration.Name] = Clock::Now();
    // After a run that died, also with the machine, its task skips the next ones. Those leave the work undone.
    bool wasSkipped = false;
    Attempt([&] { wasSkipped = exitCode == 0 && HasLeftPeriodAlone(registration.TaskName, started); });
    const bool isSkippedEvent = wasSkipped && registration.Trigger.Type != Kind::Time;
    // Only one, so that a task that always crashes is not started all day long.
    if (!isSkippedEvent && !m_secondTries.remove(registration.TaskName) && (!exitCode || wasSkipped))
        m_secondTries[registration.TaskName] = Clock::Now().addDuration(SecondTryDelay);
    Attempt([&] {
        // A set-up that failed to fetch a picture has still done its job. One that was cut short, or that left nothing
        // registered, is repeated at the next login.
        if (IsSetUp(registration) && exitCode && (exitCode == 0 || !ReadRegistrations().empty()))
            RegistrationStore::MarkAsSetUp();
    });
    Review();
}

} // namespace Orvinel::SolvaneApp::Platform
