// Watches the device orientation every frame: the selected one completes
// once (while isAnswer), any other raises the mistake on every frame.
#pragma once

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/SceneEvent.h"

// Scene data names the orientation to hold with the device's own names.
using SelectOrientation = DeviceOrientation;

class OrientationDetection : public Component {
public:
    SelectOrientation selectOrientation = SelectOrientation::Unknown;
    bool isAnswer = false;
    bool isChecked = false;
    SceneEvent OnMistake;
    SceneEvent OnComplete;
    bool isCompleted = false;

    void SetIsAnswer(bool answer) { isAnswer = answer; }
    void Update() override { CheckDeviceOrientation(); }

    // Holding the selected orientation is quiet: the mistake is raised only
    // while the phone is held otherwise, and a phone already held so
    // completes as soon as the orientation becomes the answer.
    void CheckDeviceOrientation()
    {
        if (Input::Orientation() != selectOrientation) {
            isChecked = false;
            OnMistake.Invoke();
            return;
        }
        isChecked = true;
        if (isAnswer && !isCompleted) {
            isCompleted = true;
            OnComplete.Invoke();
        }
    }
};
