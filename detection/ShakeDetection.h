// Completes once at the first shake: an acceleration of at least the
// threshold (in units of gravity), counted at most every minShakeInterval
// seconds of real time.
#pragma once

#include "platform/Component.h"
#include "platform/SceneEvent.h"

class ShakeDetection : public Component {
public:
    float shakeDetectionThreshold = 3.6f;
    float minShakeInterval = 0.2f;
    float sqrshakeDetectionThreshold = 0;
    // A time stamp, despite the name: the real time of the last counted shake.
    float timeSinceLastShake = 0;
    SceneEvent OnComplete;
    bool isCompleted = false;

    void Created() override;
    void Update() override;
};
