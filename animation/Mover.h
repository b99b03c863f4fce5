// Slides the object in one of five directions over a time, eased at both
// ends. Started from scene data or a level script; a new start takes over
// from a slide still running, from wherever the object has got to.
#pragma once

#include "platform/Component.h"
#include "platform/EnumNames.h"
#include "platform/Math.h"

namespace Animation {

enum class MoveDirection { X = 0, Y = 1, XPositiveYPositive = 2, XNegativePositiveY = 3, XNegativeYNegative = 4 };

class Mover : public Component {
public:
    MoveDirection moveDirection = MoveDirection::X;
    float distanceToMove = 0;
    float transitionTime = 0;

    void StartMovingObject();
    void ReverseDirection() { distanceToMove = -distanceToMove; }
};

}

template<>
struct EnumNames<Animation::MoveDirection> {
    static constexpr const char* names[] = {"X", "Y", "XPositiveYPositive", "XNegativePositiveY", "XNegativeYNegative"};
};
