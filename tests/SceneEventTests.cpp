// Listeners of scene events: subscriptions that remove their listener when
// they go, on either side of the event's life, and raises that never call a
// listener removed while they run.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/SceneEvent.h"

namespace {
using Counted = EventOf<int>;
}

TEST(Subscriptions, ListenWhileTheyLiveAndMoveWithTheirHandle)
{
    Counted event;
    std::vector<int> heard;
    Subscription kept = event.Subscribe([&](int value) { heard.push_back(value); });
    event.Invoke(1);
    // The listener passes to the new handle, and the old one no longer counts as active.
    Subscription moved = std::move(kept);
    EXPECT_FALSE(kept.Active());
    event.Invoke(2);
    kept = {};  // an empty handle going removes nothing
    event.Invoke(3);
    // Assigning an empty handle drops the subscription that was held, so the 4 is not heard.
    moved = {};
    event.Invoke(4);
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(Subscriptions, MayOutliveTheirEvent)
{
    Subscription subscription;
    {
        Counted event;
        subscription = event.Subscribe([](int) {});
        EXPECT_TRUE(subscription.Active());
    }
    // The event went first. The handle has to notice this, and clearing it afterwards must not
    // reach into the destroyed event.
    EXPECT_FALSE(subscription.Active());
    subscription = {};
}

TEST(Subscriptions, AListenerRemovedDuringARaiseIsNotCalledByIt)
{
    Counted event;
    int secondCalls = 0;
    Subscription second;
    // Captures the second handle while it is still empty; it is filled before the raise. Being
    // subscribed first, this listener runs first and can remove the other in time.
    Subscription first = event.Subscribe([&](int) { second = {}; });
    second = event.Subscribe([&](int) { ++secondCalls; });
    event.Invoke(1);
    EXPECT_EQ(secondCalls, 0);
}

TEST(Subscriptions, AListenerMayFreeTheEventThatCallsIt)
{
    auto event = std::make_unique<Counted>();
    int laterCalls = 0;
    // Destroys the event in the middle of its own Invoke, so the raise must not depend on the
    // event's members from here on.
    Subscription frees = event->Subscribe([&](int) { event.reset(); });
    Subscription later = event->Subscribe([&](int) { ++laterCalls; });
    event->Invoke(1);
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(laterCalls, 1) << "the raise goes on with the listeners it began with";
    EXPECT_FALSE(later.Active());
}

TEST(Subscriptions, StayWithTheEventTheyWereMadeOn)
{
    Counted original;
    int calls = 0;
    Subscription subscription = original.Subscribe([&](int) { ++calls; });
    // The copy takes over the listener, but the handle still refers to the original. Clearing it
    // leaves one listener on the copy and none on the original.
    Counted copy = original;
    subscription = {};
    copy.Invoke(1);
    original.Invoke(1);
    EXPECT_EQ(calls, 1) << "the copy keeps its listener, the original lost its own";
    EXPECT_EQ(copy.ListenerCount(), 1u);
}
