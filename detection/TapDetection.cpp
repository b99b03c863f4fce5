/*
 * Update gathers the time since the last tap; in multiple mode Tap uses it to extend or restart
 * the sequence before isAnswer picks the event.
 */
#include "detection/TapDetection.h"

#include "platform/SceneObject.h"
#include "platform/Time.h"

void TapDetection::Update() { timer += static_cast<float>(Time::FrameTime()); }

void TapDetection::Tap()
{
    if (tapType == TapType::Multiple) {
        // Only a pause longer than the threshold starts a new sequence.
        if (timer > timeThreshold)
            tapCounter = 1;
        else
            tapCounter += 1;
        timer = 0;
        // Only the exact count goes on: with three asked for, a fourth quick tap raises nothing.
        if (tapCounter != multipleTapNumber)
            return;
    }
    if (isAnswer)
        OnComplete.Invoke();
    else
        OnMistake.Invoke();
}

void TapDetection::SetAsLastSibling() { Object().SetAsLastSibling(); }
