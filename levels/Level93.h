// The campfire: a flame dropped on another makes the one beneath bigger. The
// last merge sets the whole fire in the fireplace and lets the player spread it
// with two fingers.
#pragma once

#include "detection/BaseActions.h"
#include "platform/SceneEvent.h"

namespace AnswerDetection::CustomLevels {

class Level93 : public BaseActions {
public:
    int totalFlames = 0;
    SceneEvent bigFireMade;

    // Called when a dragged flame is let go: the flame under the pointer is the
    // dragged one, the next one beneath it the flame it was dropped on.
    void MakeBiggerFire();

private:
    void MakeFireResizable(SceneObject& fire);

    int flamesDropped = 0;
};

}
