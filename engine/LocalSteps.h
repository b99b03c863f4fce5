// Step counting on this machine: the device panel and scripts report walked
// steps; each subscription counts from the moment it was made.
#pragma once

#include <memory>
#include <vector>

#include "platform/Steps.h"

class World;

class LocalSteps : public StepCounterService {
public:
    explicit LocalSteps(World& world)
        : world_(world)
    {
    }

    StepSubscription* Subscribe(Callback callback) override;
    void Unsubscribe(StepSubscription* subscription) override;

    // One walked step of the given length (in the service's distance unit, metres).
    void Walk(int steps, double metresPerStep = 0.7);
    // Every step walked so far, whoever was subscribed.
    long long Walked() const { return walked_; }
    std::size_t SubscriptionCount() const { return subscriptions_.size(); }
    // False: a device without step counting, where subscribing gives nothing.
    bool supported = true;

private:
    struct Subscription : StepSubscription {
        Callback callback;
        int steps = 0;
        double distance = 0;
    };
    World& world_;
    std::vector<std::unique_ptr<Subscription>> subscriptions_;
    long long walked_ = 0;
};
