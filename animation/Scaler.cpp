#include "animation/Scaler.h"

#include "animation/Transition.h"
#include "platform/SceneObject.h"

using Animation::Lerp;
using Animation::TransitionProgress;

void Scaler::StartScalingObject()
{
    Vector2 start = Object().LocalScale().XY();
    Vector2 end = start + start * (scalePercent / 100);
    // One change at a time: two would both write the scale and both raise scaleEnded.
    StopAllRoutines();
    StartRoutine(ScaleObject(start, end));
}

TimedRoutine Scaler::ScaleObject(Vector2 startScale, Vector2 endScale)
{
    TransitionProgress progress(transitionTime);
    do {
        Vector2 scale = Lerp(startScale, endScale, progress.Advance());
        Object().SetLocalScale({scale.x, scale.y, 0});
        co_await NextFrame();
    } while (!progress.Done());
    scaleEnded.Invoke();
}
