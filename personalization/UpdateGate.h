#pragma once

#include <QCoroTask>

#include <memory>

namespace Orvinel::SolvaneApp::App {

/// Lets one rendering of a page run at a time, in the order of asking. Of each kind at most one request waits: it reads
/// the settings when its turn comes, and so covers those that are dropped meanwhile.
///
///     const auto turn = co_await m_gate.EnterAsync(UpdateGate::PictureUpdate);
///     if (!turn)
///         co_return;
class UpdateGate {
public:
    enum Kind { PictureUpdate, CacheRefresh };

    /// Holds the gate for as long as it lives. A request that waits follows 200 ms later.
    using Turn = std::shared_ptr<void>;

    UpdateGate();

    /// Null when the request is dropped.
    QCoro::Task<Turn> EnterAsync(Kind kind = PictureUpdate);

    /// Drops all further requests. Those that already wait still get their turn.
    void Close();

private:
    struct State;

    std::shared_ptr<State> m_state;
};

} // namespace Orvinel::SolvaneApp::App
