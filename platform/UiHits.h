// The UI hit query: every object under a screen point that catches hits,
// front-most (drawn last) first.
#pragma once

#include <vector>

#include "platform/Math.h"

class SceneObject;

struct UiHit {
    SceneObject* object = nullptr;
    int depth = 0;  // draw position; larger is nearer the front
};

namespace UiHits {
// Empties and refills the list.
void Query(Vector2 screenPoint, std::vector<UiHit>& hits);
}
