#include "animation/Delayer.h"

namespace Animation {

TimedRoutine Delayer::DelayEvent(float delay)
{
    // A wait of 0 or less still ends no earlier than the next frame.
    co_await WaitForSeconds(delay);
    delayedAction.Invoke();
}

}
