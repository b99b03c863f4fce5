// Raises delayedAction a time after it is started; each start is one more
// raise, on the next frame at the earliest.
#pragma once

#include "platform/Component.h"
#include "platform/SceneEvent.h"

namespace Animation {

class Delayer : public Component {
public:
    float delayTime = 0;
    SceneEvent delayedAction;

    void StartDelayEvent() { StartRoutine(DelayEvent(delayTime)); }
    // Level scripts start it on the Delayer itself, so it ends with the Delayer.
    TimedRoutine DelayEvent(float delay);
};

}
