// The light bulb slides away once the player has swapped four times: the
// fourth swap readies the bulb's Mover for a long, slow slide and tells the
// scene, which starts it.
#pragma once

#include "platform/Component.h"
#include "platform/SceneEvent.h"

class SceneObject;

namespace Animation {
class Mover;
}

namespace AnswerDetection::CustomLevels {

class Level193 : public Component {
public:
    SceneObject* lightBulb = nullptr;
    Animation::Mover* moverScript = nullptr;
    SceneEvent userSwappedFourTimes;

    void Started() override;
    void UserMadeNewSwap();

private:
    int totalTimesUserSwapped = 0;
};

}
