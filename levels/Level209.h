// The flute must be heard to the end twice; every tune after the first counts.
#pragma once

#include "platform/Component.h"
#include "platform/SceneEvent.h"

namespace AnswerDetection::CustomLevels {

class Level209 : public Component {
public:
    bool flutePlayedFirstTime = false;
    bool flutePlayedSecondTime = false;
    SceneEvent flutePlayedTwice;

    void FluteFinishedPlaying()
    {
        if (flutePlayedFirstTime) {
            flutePlayedSecondTime = true;
            flutePlayedTwice.Invoke();
        } else {
            flutePlayedFirstTime = true;
        }
    }
};

}
