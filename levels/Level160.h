// A button to press exactly ten times, whose counter skips from 7 to 9: the
// display reads 11 when the count is right. The skip is announced, so the
// scene can show the player the moment the counter goes wrong.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Picture.h"
#include "platform/SceneEvent.h"

class Image;
class SceneObject;
class TextLabel;

namespace AnswerDetection::CustomLevels {

class Level160 : public Component {
public:
    SceneObject* buttonToPress = nullptr;
    // 0: the released look, 1: the pressed look.
    std::vector<Picture> buttonImages;
    SceneObject* counterText = nullptr;
    Image* buttonToPressImage = nullptr;
    TextLabel* counterTextLabel = nullptr;
    SceneEvent userClickedButtonTenTimes;
    SceneEvent userNotClickedButtonTenTimes;
    SceneEvent counterSkippedEight;

    void Started() override;
    void UserPressedButton();
    void UserReleasedButton();
    void CheckAnswer();
    void ResetCounter();
    void PlayButtonClicksSound();

private:
    void ShowButtonImage(std::size_t look);
    void SetCounterText();
    int counter = 0;
};

}
