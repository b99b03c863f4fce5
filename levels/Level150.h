// The monkey is free once it has had time to grow to full size.
#pragma once

#include "platform/Component.h"
#include "platform/SceneEvent.h"

class Level150 : public Component {
public:
    float timeNeededForFullGrowth = 2;
    SceneEvent monkeyHasFullGrown;

    // Every call starts its own wait; none cancels another.
    void WaitForMonkeyFullGrowth() { StartRoutine(SetMonkeyFree()); }

private:
    TimedRoutine SetMonkeyFree()
    {
        co_await WaitForSeconds(timeNeededForFullGrowth);
        monkeyHasFullGrown.Invoke();
    }
};
