#include "animation/Scaler.h"

#include "animation/Transition.h"
#include "platform/SceneObject.h"

using Animation::Transition;

void Scaler::StartScalingObject()
{
    Vector2 start = Object().LocalScale().XY();
    Vector2 end = start + start * (scalePercent / 100);
    // One change at a time: two would both write the scale and both raise scaleEnded.
    StopAllRoutines();
    StartRoutine(Transition(
        start, end, transitionTime,
        [this](Vector2 scale) {
            Object().SetLocalScale({scale.x, scale.y, 0});
        },
        [this] { scaleEnded.Invoke(); }));
}
