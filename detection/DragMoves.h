// The moves the drag detectors share: follow the pointer, go back to where
// the press found the object, come to the front and go back in the order.
#pragma once

#include "platform/Math.h"
#include "platform/SceneObject.h"

namespace DragMoves {
// Screen pixels are the level's world positions, at depth 0.
inline void MoveTo(SceneObject& object, Vector2 position) { object.SetPosition({position.x, position.y, 0}); }
inline Vector2 PositionOf(const SceneObject& object)
{
    Vector3 position = object.Position();
    return {position.x, position.y};
}
}
