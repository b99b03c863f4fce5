// Clocks of the running game. Game time is scaled and, read inside a fixed
// step, is the time of that step; real time is unscaled since start.
#pragma once

namespace Time {
double GameTime();
double FrameTime();  // scaled duration of the current frame (the fixed step inside one)
double RealTime();
double FixedStep();
double TimeScale();
void SetTimeScale(double scale);
long FrameCount();
}
