// Finger tracking from the frame's touches: the pointer is finger 0, and the
// desktop's simulated second finger (or a script's) is finger 1.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/FrameHook.h"
#include "platform/TouchGestures.h"

class World;

class LocalGestures : public TouchGestureService {
public:
    explicit LocalGestures(World& world);

    std::vector<Finger> CurrentFingers(const FingerFilter& filter) const override;
    float PinchRatio(const std::vector<Finger>& fingers, float wheelSensitivity) const override;
    std::optional<Vector2> ScreenCenter(const std::vector<Finger>& fingers) const override;

    // Over a control or a popup (see FingerFilter).
    bool IsOverGui(Vector2 screenPoint) const;

private:
    void Track();

    struct Tracked {
        Vector2 start;
        Vector2 last;
        Vector2 now;
        bool startedOverGui = false;
        // The front-most object where the finger went down, and its parents.
        std::vector<std::uint64_t> startObjects;
    };
    Tracked Begin(Vector2 position) const;
    World& world_;
    FrameHook frameHook_;
    std::map<int, Tracked> fingers_;
};
