/*
 * Checks that weak handles and events hold up when objects vanish or subscriptions change in the
 * middle of a call.
 */
#include "platform/core/event.h"

#include <gtest/gtest.h>

namespace gravlin {
namespace {

TEST(Ref, StaysEmptyWhenItsSlotIsUsedAgain) {
    auto first = std::make_unique<Trackable>();
    const Ref<Trackable> handle = first.get();
    EXPECT_EQ(handle, first.get());
    first.reset();
    // May take over the slot just freed; the old handle must not come to point at it.
    const Trackable second;
    EXPECT_FALSE(handle);
}

TEST(Event, ListenersComeAndGoWhileItIsRaised) {
    Event<int> event;
    Trackable first, leaver, newcomer;
    auto mortal = std::make_unique<Trackable>();
    std::string heard;
    event.Subscribe(&first, [&](int value) {
        heard += std::to_string(value);
        // Everything happens inside the first call: the leaver and the destroyed listener are
        // dropped before their turn, and the newcomer waits for the next raise.
        event.Unsubscribe(&first);
        event.Unsubscribe(&leaver);
        mortal.reset();
        event.Subscribe(&newcomer, [&] { heard += " newcomer"; });
    });
    event.Subscribe(&leaver, [&] { heard += " leaver"; });
    event.Subscribe(mortal.get(), [&] { heard += " mortal"; });

    event.Raise(1);
    EXPECT_EQ(heard, "1");
    event.Raise(2);
    EXPECT_EQ(heard, "1 newcomer");
}

TEST(Event, MayBeDestroyedByItsOwnListener) {
    auto event = std::make_unique<Event<>>();
    Trackable listener;
    int calls = 0;
    for (int i = 0; i < 2; ++i)
        event->Subscribe(&listener, [&] {
            // Destroys the event while its callback runs. The callback must still finish its
            // count, and the second subscription must not be called.
            event.reset();
            ++calls;
        });
    event->Raise();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace gravlin
