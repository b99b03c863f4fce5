// Cars that never get away: whichever car drives into this object's trigger
// area is put back where it stood when the level opened and starts its slide
// again from the beginning.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

class SceneObject;

class Level97 : public Component {
public:
    SceneObject* leftCar = nullptr;
    SceneObject* middleCar = nullptr;
    SceneObject* rightCar = nullptr;
    Vector3 leftCarStartingPosition;
    Vector3 middleCarStartingPosition;
    Vector3 rightCarStartingPosition;

    void Started() override;
    void TriggerEntered(SceneObject& other) override { ResetCarPosition(other); }

private:
    void ResetCarPosition(SceneObject& other);
};
