// Finish lines: a trigger Collider2D on the script's own object reports what
// crosses it.
#pragma once

#include "platform/Component.h"
#include "platform/SceneEvent.h"

class SceneObject;

namespace AnswerDetection::CustomLevels {

// Anything that crosses the line ends the race, every time.
class Level162 : public Component {
public:
    SceneEvent raceComplete;
    void TriggerEntered(SceneObject& /*other*/) override { raceComplete.Invoke(); }
};

// Only the one ball counts.
class Level165 : public Component {
public:
    SceneObject* ballToCheck = nullptr;
    SceneEvent ballReachedDestination;

    void Started() override;
    void TriggerEntered(SceneObject& other) override
    {
        if (&other == ballToCheck)
            ballReachedDestination.Invoke();
    }
};

}
