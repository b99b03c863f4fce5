/*
 * Keeps one press counter and shows it through the button's picture and a coloured label. Presses
 * and resets change the counter, then redraw the label; the answer check only reads it. Started
 * looks up the image and label, and while either is missing its drawing is skipped but counting
 * goes on.
 */
#include "levels/Level160.h"

#include <string>

#include "core/AudioManager.h"
#include "levels/SceneReference.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"

namespace AnswerDetection::CustomLevels {

void Level160::Started()
{
    buttonToPressImage = buttonToPress ? buttonToPress->GetComponent<Image>() : nullptr;
    counterTextLabel = counterText ? counterText->GetComponent<TextLabel>() : nullptr;
    if (!buttonToPressImage)
        SceneReference::ReportMissing(*this, "Level160", "buttonToPress with an Image");
    if (!counterTextLabel)
        SceneReference::ReportMissing(*this, "Level160", "counterText with a TextLabel");
}

void Level160::UserPressedButton()
{
    ShowButtonImage(1);
    bool skips = counter == 7;
    counter = skips ? 9 : counter + 1;
    SetCounterText();
    // Raised after the label is redrawn, so the 9 is already set when listeners run.
    if (skips)
        counterSkippedEight.Invoke();
}

void Level160::UserReleasedButton() { ShowButtonImage(0); }

void Level160::ResetCounter()
{
    counter = 0;
    SetCounterText();
}

void Level160::CheckAnswer()
{
    // From zero, the eighth press gives 9 and the tenth 11; an eleventh gives 12 and fails.
    if (counter == 11)
        userClickedButtonTenTimes.Invoke();
    else
        userNotClickedButtonTenTimes.Invoke();
}

void Level160::PlayButtonClicksSound()
{
    if (auto* audio = AudioManager::Instance())
        audio->PlayClickSound();
}

void Level160::ShowButtonImage(std::size_t look)
{
    if (buttonToPressImage && look < buttonImages.size())
        buttonToPressImage->picture = buttonImages[look];
}

void Level160::SetCounterText()
{
    if (!counterTextLabel)
        return;
    // A reset needs its white set here, as the chain below has no branch for 0.
    if (counter == 0)
        counterTextLabel->color = {1, 1, 1, 1};
    // 9 keeps its colour: it is only reached from 7, so it stays yellow.
    if (counter >= 1 && counter <= 4)
        counterTextLabel->color = {0, 1, 0, 1};
    else if (counter >= 5 && counter <= 8)
        counterTextLabel->color = {1, 235 / 255.0f, 4 / 255.0f, 1};
    else if (counter >= 10)
        counterTextLabel->color = {1, 0, 0, 1};
    counterTextLabel->text = std::to_string(counter);
}

}
