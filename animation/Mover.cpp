#include "animation/Mover.h"

#include "animation/Transition.h"
#include "platform/SceneObject.h"

namespace Animation {

void Mover::StartMovingObject()
{
    Vector2 start = Object().Position().XY();
    float d = distanceToMove;
    Vector2 end = start;
    switch (moveDirection) {
    case MoveDirection::X:
        end = {start.x + d, start.y};
        break;
    case MoveDirection::Y:
        end = {start.x, start.y + d};
        break;
    case MoveDirection::XPositiveYPositive:
        end = {start.x + d, start.y + d};
        break;
    case MoveDirection::XNegativePositiveY:
        end = {start.x - d, start.y + d};
        break;
    case MoveDirection::XNegativeYNegative:
        end = {start.x - d, start.y - d};
        break;
    default:
        break;  // an unknown direction runs its time standing still
    }
    // Two slides at once would both write the position every frame, and a
    // shorter later one would hand the object back to the earlier one.
    StopAllRoutines();
    // The depth is not kept: slides are for the flat level screen.
    StartRoutine(Transition(start, end, transitionTime, [this](Vector2 at) { Object().SetPosition({at.x, at.y, 0}); }));
}

}
