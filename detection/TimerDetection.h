// A count-up or countdown timer, optionally shown as minutes and seconds,
// that raises the completion (or, when it is not the answer, the mistake)
// when it runs out.
#pragma once

#include "platform/Component.h"
#include "platform/SceneEvent.h"

class TextLabel;

class TimerDetection : public Component {
public:
    bool isAnswer = false;
    bool resetTimerAfterFinish = false;
    float targetTime = 0;
    bool isTimerDisplayOn = false;
    TextLabel* timerDisplayText = nullptr;
    bool isTimerCountingUpwards = false;
    float timer = 0;
    int timeMultiplier = 1;
    bool isPaused = false;
    bool isDone = false;
    SceneEvent OnMistake;
    SceneEvent OnComplete;

    void TimerPause() { isPaused = true; }
    void TimerContinue() { isPaused = false; }
    void SpeedUpLevel(int speedUpAmount) { timeMultiplier += speedUpAmount; }
    // Zero in both directions: a countdown then finishes on the next frame.
    void ResetTimer() { timer = 0; }

    void Started() override;
    void Update() override;

private:
    void Finish();
    void StartRun() { timer = isTimerCountingUpwards ? 0 : targetTime; }
};
