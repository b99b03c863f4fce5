// Holding the object longer than the required time raises onTimerFinished,
// once per hold; letting go earlier only raises onPointerUp.
#pragma once

#include "platform/Component.h"
#include "platform/PointerEvent.h"
#include "platform/SceneEvent.h"

class TapHoldWaitDetection
    : public Component
    , public PointerPressHandler
    , public PointerReleaseHandler {
public:
    bool pointerDown = false;
    float pointerDownTimer = 0;
    float requiredHoldTime = 0;
    SceneEvent onPointerDown;
    SceneEvent onPointerUp;
    SceneEvent onTimerFinished;

    void ResetTimer()
    {
        pointerDown = false;
        pointerDownTimer = 0;
    }
    void PointerPressed(const PointerEvent&) override
    {
        pointerDown = true;
        onPointerDown.Invoke();
    }
    void PointerReleased(const PointerEvent&) override
    {
        pointerDown = false;
        pointerDownTimer = 0;
        onPointerUp.Invoke();
    }
    void Update() override;
};
