/*
 * Update adds up frame time while pressed; clearing pointerDown after the event stops it until the
 * next press.
 */
#include "detection/TapHoldWaitDetection.h"

#include "platform/Time.h"

void TapHoldWaitDetection::Update()
{
    if (!pointerDown)
        return;
    pointerDownTimer += static_cast<float>(Time::FrameTime());
    if (pointerDownTimer > requiredHoldTime) {
        onTimerFinished.Invoke();
        pointerDown = false;
        pointerDownTimer = 0;
    }
}
