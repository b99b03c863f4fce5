#include "detection/StepCounter.h"

#include "platform/Steps.h"

void StepCounter::Started()
{
    // Disabled ends the subscription (a scene's teardown disables first), so
    // the callback never outlives the component.
    subscription = Services::Steps().Subscribe([this](int steps, double distance) { OnStep(steps, distance); });
}

void StepCounter::OnStep(int, double distance)
{
    if (distance > 1.0 && !isCompleted) {
        isCompleted = true;
        OnComplete.Invoke();
    }
}

void StepCounter::Disabled()
{
    if (!subscription)
        return;
    Services::Steps().Unsubscribe(subscription);
    subscription = nullptr;
}
