#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Orvinel::SolvaneApp {

/// Keeps a handler subscribed for as long as it lives.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> handler)
        : m_handler(std::move(handler))
    {
    }

    void Cancel() { m_handler.reset(); }
    explicit operator bool() const { return m_handler != nullptr; }

private:
    std::shared_ptr<void> m_handler;
};

/// An announcement to handlers on the event-loop thread, in the order in which they subscribed. Unlike a Qt signal it
/// needs no object to live in, and a handler's exception reaches whoever raised the event.
template <typename... Arguments>
class Event {
public:
    using Handler = std::function<void(const Arguments&...)>;

    Subscription Subscribe(Handler handler)
    {
        std::erase_if(m_handlers, [](const auto& other) { return other.expired(); });
        auto shared = std::make_shared<Handler>(std::move(handler));
        m_handlers.push_back(shared);
        return Subscription(std::move(shared));
    }

    /// Handlers may subscribe, cancel and raise while this runs.
    void Raise(const Arguments&... arguments) const
    {
        const auto handlers = m_handlers;
        for (const auto& weak : handlers) {
            if (const auto handler = weak.lock())
                (*handler)(arguments...);
        }
    }

private:
    std::vector<std::weak_ptr<Handler>> m_handlers;
};

} // namespace Orvinel::SolvaneApp
