/*
 * Queues requests behind a single holder. EnterAsync admits the first at once and lets others
 * wait; when the last copy of a Turn goes, its deleter starts HandOverAsync, which admits the
 * front of the queue or frees the gate. The gate, its turns and its waiters share the state, so it
 * outlives the gate if need be.
 */
#include "personalization/UpdateGate.h"

#include "platform/base/Async.h"
#include "platform/system/Clock.h"

#include <algorithm>
#include <deque>

namespace Orvinel::SolvaneApp::App {

using namespace std::chrono_literals;

struct UpdateGate::State {
    struct Request {
        UpdateGate::Kind Kind;
        Completion<> Admission;
    };

    std::deque<Request> Waiting;
    bool IsHeld = false;
    bool IsClosed = false;

    static QCoro::Task<> HandOverAsync(std::shared_ptr<State> state)
    {
        if (state->Waiting.empty()) {
            state->IsHeld = false;
            co_return;
        }
        // IsHeld stays true during the delay, so a newcomer cannot overtake. The request also
        // stays queued until it resumes, and further ones of its kind are still dropped.
        co_await Platform::Clock::DelayAsync(200ms);
        state->Waiting.front().Admission.Complete();
    }
};

UpdateGate::UpdateGate()
    : m_state(std::make_shared<State>())
{
}

QCoro::Task<UpdateGate::Turn> UpdateGate::EnterAsync(Kind kind)
{
    const auto state = m_state;
    if (state->IsClosed || std::ranges::count(state->Waiting, kind, &State::Request::Kind) > 0)
        co_return Turn();

    if (std::exchange(state->IsHeld, true)) {
        const Completion<> admission;
        state->Waiting.push_back({kind, admission});
        co_await admission.WaitAsync();
        state->Waiting.pop_front();
    }
    co_return Turn(state.get(), [state](void*) { RunDetached(State::HandOverAsync(state)); });
}

void UpdateGate::Close()
{
    m_state->IsClosed = true;
}

} // namespace Orvinel::SolvaneApp::App
