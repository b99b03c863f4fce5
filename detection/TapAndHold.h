// Completes once when two objects are held at the same time.
#pragma once

#include "platform/Component.h"
#include "platform/SceneEvent.h"

class SceneObject;

class TapAndHold : public Component {
public:
    SceneObject* object1 = nullptr;
    SceneObject* object2 = nullptr;
    bool isObject1Pressed = false;
    bool isObject2Pressed = false;
    SceneEvent OnComplete;
    // Stays set after the first success, so later checks with both objects held raise nothing.
    bool isCompleted = false;

    void SetObject1Pressed(bool pressed) { isObject1Pressed = pressed; }
    void SetObject2Pressed(bool pressed) { isObject2Pressed = pressed; }
    // The setters only store their flags, so a hold counts when this is called after them; which
    // object was pressed first does not matter.
    void CheckAnswer()
    {
        if (isObject1Pressed && isObject2Pressed && !isCompleted) {
            isCompleted = true;
            OnComplete.Invoke();
        }
    }
};
