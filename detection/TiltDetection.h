// Raises phoneTitledForwardUp once, on the first frame the screen faces up
// with its top edge below the horizon.
#pragma once

#include <optional>

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/SceneEvent.h"

enum class TiltState { TiltedForwardUp = 0 };

class TiltDetection : public Component {
public:
    SceneEvent phoneTitledForwardUp;
    // Empty until the tilt has been reached.
    std::optional<TiltState> lastTiltState;

    void Update() override
    {
        Vector3 a = Input::Acceleration();
        if (a.z < -0.1f && a.y > 0.1f && !lastTiltState) {
            lastTiltState = TiltState::TiltedForwardUp;
            phoneTitledForwardUp.Invoke();
        }
    }
};
