// Finger tracking from the frame's touches: the pointer is finger 0, and the
// desktop's simulated second finger (or a script's) is finger 1.
#pragma once

#include <map>

#include "platform/TouchGestures.h"

class World;

class LocalGestures : public TouchGestureService {
public:
    explicit LocalGestures(World& world);

    std::vector<Finger> CurrentFingers(const FingerFilter& filter) const override;
    float PinchRatio(const std::vector<Finger>& fingers, float wheelSensitivity) const override;
    std::optional<Vector2> ScreenCenter(const std::vector<Finger>& fingers) const override;

private:
    void Track();

    struct Tracked {
        Vector2 start;
        Vector2 last;
        Vector2 now;
    };
    World& world_;
    std::map<int, Tracked> fingers_;
};
