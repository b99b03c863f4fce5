// Reports each time the one object it waits for enters its trigger area
// (a trigger Collider2D on the same object).
#pragma once

#include "platform/Component.h"
#include "platform/SceneEvent.h"

class TriggerZoneDetection : public Component {
public:
    SceneObject* objectNeededToEnterArea = nullptr;
    SceneEvent objectEnteredArea;

    void TriggerEntered(SceneObject& other) override
    {
        if (&other == objectNeededToEnterArea)
            objectEnteredArea.Invoke();
    }
};
