// A pinwheel that turns faster with every blow: the microphone detector's
// blows set its spinner's speed.
#pragma once

#include "platform/Component.h"

class SceneObject;

namespace Animation {
class RotateAnimation;
}

class Level102 : public Component {
public:
    SceneObject* PinWheel = nullptr;
    int secondBlowRotationSpeed = 100;  // degrees per second
    int thirdBlowRotationSpeed = 150;
    Animation::RotateAnimation* rotateAnimation = nullptr;

    void SetPinWheelSecondBlowRotationSpeed();
    void SetPinWheelThirdBlowRotationSpeed();
    void Started() override;
};
