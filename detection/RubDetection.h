// Counts the strokes of a finger rubbing over its object: each time the
// finger gets further than the threshold from where the last stroke ended,
// one more; at the count asked for, rubbingFinished, once.
#pragma once

#include "detection/BaseActions.h"
#include "platform/PointerEvent.h"
#include "platform/SceneEvent.h"

class RubDetection : public BaseActions {
public:
    int timesToRub = 3;
    float minimumRubThreshold = 80;
    SceneEvent rubbingFinished;
    Vector2 lastPosition;
    int timesUserDidRub = 0;

    void PointerDown(const PointerEvent& data) { lastPosition = data.pressPosition; }
    void ItemDragged(const PointerEvent& data);
    void RubbingCanceled()
    {
        if (timesUserDidRub < timesToRub)
            timesUserDidRub = 0;
    }
};
