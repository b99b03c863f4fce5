// Completes once the player has walked more than one unit of distance since
// the scene started. Subscribes only when the scene starts, so a detector
// disabled and enabled again stays without a subscription.
#pragma once

#include "platform/Component.h"
#include "platform/SceneEvent.h"

class StepSubscription;

class StepCounter : public Component {
public:
    StepSubscription* subscription = nullptr;
    SceneEvent OnComplete;
    bool isCompleted = false;

    void OnStep(int steps, double distance);
    void Started() override;
    void Disabled() override;
};
