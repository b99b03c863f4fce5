// Watches the device orientation every frame: the selected one completes
// once (while isAnswer), any other raises the mistake on every frame.
#pragma once

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/SceneEvent.h"

// The values are the device's own orientation codes.
enum class SelectOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
};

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
        if (static_cast<int>(Input::Orientation()) != static_cast<int>(selectOrientation)) {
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
