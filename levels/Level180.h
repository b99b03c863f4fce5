// Eight things that happen on their own as the level opens: each object's
// Delayer is started in this order, and what it sets off is scene data.
#pragma once

#include "platform/Component.h"

class SceneObject;

namespace AnswerDetection::CustomLevels {

class Level180 : public Component {
public:
    SceneObject* firstYellowBottomButton = nullptr;
    SceneObject* firstGreenBottomButton = nullptr;
    SceneObject* firstRedBottomButton = nullptr;
    SceneObject* firstYellowButton = nullptr;
    SceneObject* topYellowRectangle = nullptr;
    SceneObject* topYellowButtonsActivated = nullptr;
    SceneObject* leftArrow = nullptr;
    SceneObject* firstYellowSquareLeft = nullptr;

    void Started() override;
};

}
