// The UI hit query: every object under a screen point that catches hits,
// front-most (drawn last) first.
#pragma once

#include <cstdint>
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

// The latest touch of any finger: the front-most object its press hit, and
// where and when (real time) the finger last went down or up.
struct Touched {
    std::uint64_t object = 0;
    Vector2 position;
    double realTime = -1;
    bool down = false;
};
const Touched& LastTouch();
// The object a touch hit, while it exists.
SceneObject* TouchedObject(const Touched& touch);
}
