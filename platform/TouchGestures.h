// Finger tracking for gestures such as a pinch.
#pragma once

#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class SceneObject;

struct Finger {
    int index = 0;
    Vector2 screenPosition;
    Vector2 lastScreenPosition;
    Vector2 startScreenPosition;
    bool startedOverGui = false;
    bool isOverGui = false;
};

// A marker placed on an object; a finger that went down on the object (the
// front-most one under it), or on one of its children, selects it.
class GestureSelectable : public Component { };

// "Over the GUI" means over a control: the front-most object hit at the
// finger's point, or one of its parents, takes pointer presses, clicks or
// drags (a button, an input field, an event trigger, a pointer-driven
// detector), or lies inside a panel group (a popup). Pictures that merely
// catch hits are the game's scene, not GUI.
struct FingerFilter {
    bool ignoreStartedOverGui = true;
    bool ignoreIsOverGui = false;
    int requiredFingerCount = 0;  // 0: any number
    // Only fingers that went down on this object (or a child of it) count.
    SceneObject* requiredSelectable = nullptr;
};

class TouchGestureService {
public:
    virtual ~TouchGestureService() = default;
    virtual std::vector<Finger> CurrentFingers(const FingerFilter& filter) const = 0;
    // The factor by which the fingers' spread changed since the last frame; exactly 1 when unchanged.
    virtual float PinchRatio(const std::vector<Finger>& fingers, float wheelSensitivity) const = 0;
    virtual std::optional<Vector2> ScreenCenter(const std::vector<Finger>& fingers) const = 0;
};

namespace Services {
TouchGestureService& TouchGestures();
}
