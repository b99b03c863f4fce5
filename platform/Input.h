// Input polled by the game, as sampled at the start of the frame.
#pragma once

#include <vector>

#include "platform/Math.h"

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Cancelled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

// The device's own orientation codes.
enum class DeviceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
};

namespace Input {
// The primary pointer: the mouse, or the first touch.
bool PointerWentDown();
bool PointerWentUp();
bool PointerHeld();
Vector2 PointerPosition();
const std::vector<Touch>& Touches();
// The phone's back key; Escape on a desktop.
bool BackKeyWentDown();
// In units of gravity: x to the right edge, y to the top edge, z out of the screen.
Vector3 Acceleration();
DeviceOrientation Orientation();
}
