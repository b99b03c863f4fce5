// Completes once a drag has gone further than the threshold from its press
// point along either axis, and again at every such drag update.
#pragma once

#include <cmath>

#include "platform/Component.h"
#include "platform/PointerEvent.h"
#include "platform/SceneEvent.h"

class HoverDetection : public Component {
public:
    float hoverThresholdDistance = 160;
    SceneEvent OnComplete;

    void Hover(const PointerEvent& data)
    {
        if (std::abs(data.pressPosition.x - data.position.x) > hoverThresholdDistance
            || std::abs(data.pressPosition.y - data.position.y) > hoverThresholdDistance)
            OnComplete.Invoke();
    }
};
