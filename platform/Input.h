// Input polled by the game, as sampled at the start of the frame.
#pragma once

#include <vector>

#include "platform/EnumNames.h"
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
template<>
struct EnumNames<DeviceOrientation> {
    static constexpr const char* names[]
        = {"Unknown", "Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight", "FaceUp", "FaceDown"};
};

namespace Input {
// The primary pointer: the mouse, or the first touch.
bool PointerWentDown();
// Also true when the system cancelled the pointer (PointerCancelled).
bool PointerWentUp();
// The primary pointer was taken away this frame (the app went to the
// background): what it held should go back, as if never moved.
bool PointerCancelled();
bool PointerHeld();
Vector2 PointerPosition();
// In a fixed step: every phase since the previous fixed step, so that none is
// lost in a frame that runs no fixed step; elsewhere, this frame's touches.
const std::vector<Touch>& Touches();
// The phone's back key; Escape on a desktop.
bool BackKeyWentDown();
// In units of gravity: x to the right edge, y to the top edge, z out of the screen.
Vector3 Acceleration();
DeviceOrientation Orientation();
}
