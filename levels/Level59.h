// Snowballs rolled into each other: each drop shows the bigger ball in the
// small one's place; the second merge makes the biggest.
#pragma once

#include "platform/Component.h"
#include "platform/SceneEvent.h"

class SceneObject;

namespace AnswerDetection::CustomLevels {

class Level59 : public Component {
public:
    SceneObject* leftBigSnowBall = nullptr;
    SceneObject* middleBigSnowBall = nullptr;
    SceneObject* rightBigSnowBall = nullptr;
    SceneObject* leftSnowBall = nullptr;
    SceneObject* middleSnowBall = nullptr;
    SceneObject* rightSnowBall = nullptr;
    SceneEvent biggestSnowBallMade;

    void SnowBallCombined(SceneObject* dropArea);
    void Started() override;

private:
    int timesSnowBallCombined = 0;
};

}
