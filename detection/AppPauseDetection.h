// Completes once when the app is sent to the background. The completion is
// raised inside the pause notice; what it starts runs on when the app is back.
#pragma once

#include "platform/Component.h"
#include "platform/SceneEvent.h"

class AppPauseDetection : public Component {
public:
    bool isAnswer = false;
    bool isCompleted = false;
    SceneEvent OnComplete;

    void AppPaused(bool paused) override
    {
        if (paused && isAnswer && !isCompleted) {
            isCompleted = true;
            OnComplete.Invoke();
        }
    }
};
