/*
 * Holds subscriptions as shared listeners, each valid for as long as its `subscriber` reference is
 * set. Removal empties that reference, and a raise checks it right before each call. Emptied
 * entries stay in the list until the next `Add` or `Clear` drops them.
 */
#include "platform/core/event.h"

#include <algorithm>

namespace gravlin {
namespace {
// Counts `Listener` objects, so an ended subscription still counts until its entry is dropped.
int subscriptionCount = 0;
}

struct EventBase::Listener {
    Listener(const Trackable& subscriber, std::function<void(const void*)> call)
        : subscriber(&subscriber), call(std::move(call)) {
        ++subscriptionCount;
    }
    ~Listener() { --subscriptionCount; }

    Ref<const Trackable> subscriber;  ///< emptied on removal, which a raise under way then sees
    std::function<void(const void*)> call;
};

void EventBase::Add(const Trackable& subscriber, std::function<void(const void*)> call) {
    // Without this sweep, a long-lived event with short-lived subscribers would grow without end.
    std::erase_if(listeners, [](const auto& listener) { return !listener->subscriber; });
    listeners.push_back(std::make_shared<Listener>(subscriber, std::move(call)));
}

void EventBase::Unsubscribe(const Trackable* subscriber) {
    for (const auto& listener : listeners)
        if (listener->subscriber == subscriber) listener->subscriber = nullptr;
}

void EventBase::Clear() {
    // A raise under way shares these listeners through its snapshot, so clearing the list alone
    // would not stop its calls.
    for (const auto& listener : listeners) listener->subscriber = nullptr;
    listeners.clear();
}

bool EventBase::HasListeners() const {
    return std::ranges::any_of(listeners, [](const auto& listener) { return listener->subscriber != nullptr; });
}

int EventBase::SubscriptionCount() {
    return subscriptionCount;
}

void EventBase::CallAll(const void* arguments) const {
    // The copy keeps the listeners alive and the loop valid when a handler changes the list or
    // destroys the event; no member is touched after it.
    const auto snapshot = listeners;
    for (const auto& listener : snapshot)
        if (listener->subscriber) listener->call(arguments);
}

}  // namespace gravlin
