// Spins the object about its own centre every frame; with a limit it stops
// at the first frame that finds it within tolerance of that angle, and
// turns again should something else turn it out of that window.
#pragma once

#include "platform/Component.h"

namespace Animation {

class RotateAnimation : public Component {
public:
    int rotationSpeed = 50;  // degrees per second, counter-clockwise
    int rotationLimit = 0;   // degrees; 0 is no limit
    float tolerance = 10;

    void Update() override;
};

}
