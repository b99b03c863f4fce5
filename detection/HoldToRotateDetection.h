// Turns its own object while the player holds it; short holds add up, and
// the full turn raises rotationComplete.
#pragma once

#include "platform/Component.h"
#include "platform/EnumNames.h"
#include "platform/SceneEvent.h"
#include "platform/TimedRoutine.h"

// Multiplies each step; a positive angle turns counter-clockwise on screen.
enum class RotationDirection { Clockwise = -1, CounterClockwise = 1 };
template<>
struct EnumNames<RotationDirection> {
    static constexpr const char* names[] = {"Clockwise", "CounterClockwise"};
    static constexpr RotationDirection values[] = {RotationDirection::Clockwise, RotationDirection::CounterClockwise};
};

class HoldToRotateDetection : public Component {
public:
    RotationDirection direction = RotationDirection::Clockwise;
    float totalRotationAmount = 180;
    float transitionTime = 3;
    SceneEvent rotationComplete;
    float rotationDegreesPerSecond = 0;
    bool pauseRotating = false;
    float totalDegreesRotated = 0;

    void StartRotatingObject();
    void StopRotatingObject() { pauseRotating = true; }
    TimedRoutine RotateObject();

    void Started() override;
};
