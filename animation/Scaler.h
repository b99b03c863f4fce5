// Grows or shrinks the object by a percentage of its current scale over a
// time, eased at both ends, then raises scaleEnded. A new start takes over
// from a change still running, from the scale reached by then.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/SceneEvent.h"

class Scaler : public Component {
public:
    float scalePercent = 0;
    float transitionTime = 1;
    SceneEvent scaleEnded;

    void StartScalingObject();
};
