// Watches the robot grow: one event as it passes mid size, one at full size,
// each once, at most one a frame.
#pragma once

#include "platform/Component.h"
#include "platform/SceneEvent.h"

class SceneObject;

namespace AnswerDetection::CustomLevels {

class Level161 : public Component {
public:
    SceneObject* robot = nullptr;
    SceneEvent robotGrewToMidSize;
    SceneEvent robotGrewToFullSize;

    void Started() override;
    void Update() override;

private:
    bool robotMidSizeEventCalled = false;
    bool robotFullSizeEventCalled = false;
};

}
