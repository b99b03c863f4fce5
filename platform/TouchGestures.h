// Finger tracking for gestures such as a pinch.
#pragma once

#include <optional>
#include <vector>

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

// A marker placed on an object; fingers that began over it select it.
struct GestureSelectable {
    SceneObject* object = nullptr;
};

struct FingerFilter {
    bool ignoreStartedOverGui = true;
    bool ignoreIsOverGui = false;
    int requiredFingerCount = 0;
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
