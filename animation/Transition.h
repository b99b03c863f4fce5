// The progress of a timed transition (a slide, a scale change, a fade):
// t grows by frame time × rate each frame and the value follows
// smoothstep(t), so the step that reaches t = 1 writes exactly the end.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/Time.h"
#include "platform/TimedRoutine.h"

namespace Animation {

inline float Smoothstep(float t)
{
    float u = std::clamp(t, 0.0f, 1.0f);
    return 3 * u * u - 2 * u * u * u;
}

// At s = 1 exactly the end itself, not a + (b − a) rounded.
template<typename T>
T Lerp(T a, T b, float s)
{
    return s >= 1 ? b : a + (b - a) * s;
}

class TransitionProgress {
public:
    // A duration of 0 is an infinite rate: the end at the first step. A
    // negative one runs t backwards, so the start holds and it never ends.
    explicit TransitionProgress(float duration)
        : rate_(duration == 0 ? std::numeric_limits<double>::infinity() : 1.0 / duration)
    {
    }

    // One frame on; the eased fraction to write now.
    float Advance()
    {
        // 0 × ∞ would be no number at all: an instant transition is over
        // even in a frame that lasts no time.
        if (std::isinf(rate_))
            t_ = 1;
        else
            t_ += Time::FrameTime() * rate_;
        // Thirty frames of 1/60 s make a 0.5 s transition, not 0.9999999 of one.
        if (t_ >= 1 - tolerance)
            t_ = std::max(t_, 1.0);
        return Smoothstep(static_cast<float>(t_));
    }
    bool Done() const { return t_ >= 1; }

private:
    static constexpr double tolerance = 1e-6;
    double t_ = 0;
    double rate_;
};

// The routine of a slide or a scale change: every frame, write gets the eased
// value between start and end; the frame that reaches the end writes the end
// itself, and then finished (when given) runs.
template<typename T, typename Write>
TimedRoutine Transition(T start, T end, float duration, Write write, std::function<void()> finished = {})
{
    TransitionProgress progress(duration);
    do {
        write(Lerp(start, end, progress.Advance()));
        co_await NextFrame();
    } while (!progress.Done());
    if (finished)
        finished();
}

}
