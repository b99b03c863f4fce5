// The base of the pointer-driven detectors: picks the object under the
// primary pointer from the UI hit query, reusing one hit list.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/UiHits.h"

class SceneObject;

class BaseActions : public Component {
public:
    std::vector<UiHit> hitObjects;

    // Hit number index under the primary pointer, front-most first
    // (0: the object on top, 1: the one beneath it); none when there are fewer hits.
    SceneObject* GetObjectUnderMouse(int index);
};
