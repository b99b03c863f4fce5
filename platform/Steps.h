// Step counting: reports of steps and distance since the subscription,
// delivered on the main thread.
#pragma once

#include <functional>

class StepSubscription {
public:
    virtual ~StepSubscription() = default;
};

class StepCounterService {
public:
    virtual ~StepCounterService() = default;
    using Callback = std::function<void(int steps, double distance)>;
    // None on a device without step counting.
    virtual StepSubscription* Subscribe(Callback callback) = 0;
    virtual void Unsubscribe(StepSubscription* subscription) = 0;
};

namespace Services {
StepCounterService& Steps();
}
