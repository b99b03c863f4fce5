/*
 * Hands out step subscriptions and reports walked steps to them. Walk adds to the totals at once,
 * and a posted task later passes those totals to the callbacks. The subscriptions are owned here,
 * so a pointer from Subscribe lives until Unsubscribe.
 */
#include "engine/LocalSteps.h"

#include <algorithm>

#include "engine/World.h"
#include "platform/Application.h"

StepSubscription* LocalSteps::Subscribe(Callback callback)
{
    if (!supported) {
        Log::Error("Step counting is not available on this device");
        return nullptr;
    }
    auto subscription = std::make_unique<Subscription>();
    subscription->callback = std::move(callback);
    subscriptions_.push_back(std::move(subscription));
    return subscriptions_.back().get();
}

void LocalSteps::Unsubscribe(StepSubscription* subscription)
{
    std::erase_if(subscriptions_, [&](auto& item) { return item.get() == subscription; });
}

void LocalSteps::Walk(int steps, double metresPerStep)
{
    walked_ += steps;
    for (auto& subscription : subscriptions_) {
        subscription->steps += steps;
        subscription->distance += steps * metresPerStep;
    }
    // Reports reach the game on the main thread, during the next frame.
    world_.Post([this] {
        // A callback may subscribe or unsubscribe, which would upset a loop over the vector
        // itself; hence the copy, and the fresh lookup before each call that skips entries removed
        // meanwhile.
        std::vector<Subscription*> now;
        for (auto& subscription : subscriptions_)
            now.push_back(subscription.get());
        for (Subscription* subscription : now)
            if (std::any_of(subscriptions_.begin(), subscriptions_.end(), [&](auto& item) { return item.get() == subscription; }))
                subscription->callback(subscription->steps, subscription->distance);
    });
}
