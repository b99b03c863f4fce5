// The moves the drag detectors share: follow the pointer, go back to where
// the press found the object, come to the front and go back in the order.
#pragma once

#include "platform/Math.h"
#include "platform/SceneObject.h"

// Where a held object was: its position and its place in the draw order,
// so that a drop that does not count can put it back.
struct HeldPlace {
    Vector2 originalPosition;
    int siblingIndex = 0;

    void Remember(const SceneObject& object);
    void PutBack(SceneObject& object) const;
};

namespace DragMoves {
// Screen pixels are the level's world positions, at depth 0.
inline void MoveTo(SceneObject& object, Vector2 position) { object.SetPosition({position.x, position.y, 0}); }
inline Vector2 PositionOf(const SceneObject& object)
{
    Vector3 position = object.Position();
    return {position.x, position.y};
}
}

inline void HeldPlace::Remember(const SceneObject& object)
{
    siblingIndex = object.SiblingIndex();
    originalPosition = DragMoves::PositionOf(object);
}

inline void HeldPlace::PutBack(SceneObject& object) const
{
    DragMoves::MoveTo(object, originalPosition);
    object.SetSiblingIndex(siblingIndex);
}
