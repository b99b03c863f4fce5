#include "detection/HoldToRotateDetection.h"

#include "platform/SceneObject.h"
#include "platform/Time.h"

void HoldToRotateDetection::Started()
{
    rotationDegreesPerSecond = transitionTime > 0 ? totalRotationAmount / transitionTime : totalRotationAmount;
}

void HoldToRotateDetection::StartRotatingObject()
{
    pauseRotating = false;
    StartRoutine(RotateObject());
}

TimedRoutine HoldToRotateDetection::RotateObject()
{
    // The last step is not clipped: the turn may pass the full amount by one frame's step.
    while (!pauseRotating && totalDegreesRotated < totalRotationAmount) {
        float step = static_cast<float>(Time::FrameTime()) * rotationDegreesPerSecond;
        totalDegreesRotated += step;
        Object().Rotate(step * static_cast<float>(static_cast<int>(direction)));
        co_await NextFrame();
    }
    if (totalDegreesRotated >= totalRotationAmount)
        rotationComplete.Invoke();
}
