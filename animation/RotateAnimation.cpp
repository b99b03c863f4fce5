#include "animation/RotateAnimation.h"

#include <cmath>

#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace Animation {

namespace {
// An angle as the rotation's Euler form gives it, in [0, 360).
float Wrapped(float degrees)
{
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0)
        wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
}

void RotateAnimation::Update()
{
    SceneObject& object = Object();
    if (rotationLimit != 0) {
        float z = Wrapped(object.LocalRotation());
        if (std::fabs(static_cast<float>(rotationLimit) - z) <= tolerance)
            return;
    }
    // Kept within one turn, so that a spin of hours loses no precision.
    object.SetLocalRotation(
        Wrapped(object.LocalRotation() + static_cast<float>(Time::FrameTime()) * static_cast<float>(rotationSpeed)));
}

}
