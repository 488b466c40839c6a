#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/ref.h"

namespace gravlin {

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = delete;
    ~EventBase() { Clear(); }

    /// Ends every subscription of `subscriber`.
    void Unsubscribe(const Trackable* subscriber);
    void Clear();
    bool HasListeners() const;

    /// How many subscriptions all events hold together; a long play test watches it for leaks.
    static int SubscriptionCount();

protected:
    /// `call` is given the address of the event's arguments.
    void Add(const Trackable& subscriber, std::function<void(const void*)> call);
    void CallAll(const void* arguments) const;

private:
    struct Listener;
    std::vector<std::shared_ptr<Listener>> listeners;
};

/// A multicast callback. A subscription ends with its subscriber. Listeners may come and go, and the event itself may
/// be destroyed, while it is being raised; a new listener first hears the next raise.
template <class... Args>
class Event : public EventBase {
public:
    /// `handler` is a callable or a method of `subscriber`; it takes the event's arguments or none.
    template <class Subscriber, class Handler>
    void Subscribe(Subscriber* subscriber, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            Listen(*subscriber, std::bind_front(handler, subscriber));
        } else {
            Listen(*subscriber, std::move(handler));
        }
    }

    void Raise(Args... args) const {
        const Arguments arguments{args...};
        CallAll(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Handler>
    void Listen(const Trackable& subscriber, Handler handler) {
        Add(subscriber, [handler = std::move(handler)]([[maybe_unused]] const void* arguments) mutable {
            if constexpr (std::is_invocable_v<Handler&, Args&...>) {
                std::apply(handler, *static_cast<const Arguments*>(arguments));
            } else {
                handler();
            }
        });
    }
};

}  // namespace gravlin
