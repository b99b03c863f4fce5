// The base of the pointer-driven detectors: picks the object under the
// primary pointer from the UI hit query, reusing one hit list.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/UiHits.h"

struct PointerEvent;
class SceneObject;

class BaseActions : public Component {
public:
    std::vector<UiHit> hitObjects;

    // Hit number index under the primary pointer, front-most first
    // (0: the object on top, 1: the one beneath it); none when there are fewer hits.
    SceneObject* GetObjectUnderMouse(int index);

    // A fingertip moves a millimetre or so while it taps, as phone systems
    // allow for: within this distance a touch is still a tap.
    static constexpr float tapSlopInches = 0.05f;
    // Whether the pointer is where it was pressed: exactly, for a mouse;
    // within the tap slop of the screen's density, for a touch.
    static bool StayedWhereItWasPressed(const PointerEvent& event);
};
