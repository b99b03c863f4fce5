/*
 * Started sets the timer, Update moves it by frame time times the multiplier and refreshes the
 * label, and Finish raises the event and may begin another run. Once set, isDone stops the
 * counting and keeps Finish from running again every frame.
 */
#include "detection/TimerDetection.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/TextLabel.h"
#include "platform/Time.h"

namespace {
// At least two digits, the sign in front: 90 seconds is 01:30.
std::string TwoDigits(long long value)
{
    // The sign is taken off first so that the padding counts digits only: -5 becomes 05, then -05.
    std::string digits = std::to_string(std::llabs(value));
    if (digits.size() < 2)
        digits.insert(0, 1, '0');
    return value < 0 ? "-" + digits : digits;
}
}

void TimerDetection::Started() { StartRun(); }

void TimerDetection::Update()
{
    if (!isPaused && !isDone) {
        float step = static_cast<float>(Time::FrameTime()) * static_cast<float>(timeMultiplier);
        timer += isTimerCountingUpwards ? step : -step;
        if (isTimerDisplayOn && timerDisplayText) {
            auto seconds = static_cast<long long>(std::trunc(timer));
            timerDisplayText->text = TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
        }
    }
    // Checked while paused too, so a reset countdown still ends.
    bool runOut = isTimerCountingUpwards ? timer > targetTime : timer <= 0;
    if (runOut && !isDone)
        Finish();
}

void TimerDetection::Finish()
{
    isDone = true;
    if (isAnswer)
        OnComplete.Invoke();
    else
        OnMistake.Invoke();
    // The restart follows the event, so its start value replaces whatever a listener did to the
    // timer.
    if (resetTimerAfterFinish) {
        StartRun();
        isDone = false;
    }
}
