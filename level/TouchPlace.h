// Where an effect goes when it answers a touch: the latest touch, if it is
// the one that caused what is being answered, and a place for a mark inside
// the frame that holds it.
#pragma once

#include <optional>

#include "platform/Math.h"

class SceneObject;

namespace TouchPlace {
// The latest touch's screen point, if a finger is still down or went up a
// moment ago; an older touch was the player's previous try.
std::optional<Vector2> RecentTouch();
// The local position in its parent that puts the mark's centre nearest the
// screen point while the mark stays wholly inside the parent's rectangle.
Vector2 InsideParent(const SceneObject& mark, Vector2 screenPoint, Vector2 markSize);
}
