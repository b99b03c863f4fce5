/*
 * A check compares the label's text at that moment with the list and raises exactly one of two
 * events; the banner calls are independent of it.
 */
#include "detection/TextInputDetection.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "platform/InputField.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"

void TextInputDetection::Created() { inputField = Object().GetComponent<InputField>(); }

void TextInputDetection::CheckAnswer()
{
    std::string typed = currentAnswerText ? currentAnswerText->text : std::string();
    bool accepted = std::find(correctAnswers.begin(), correctAnswers.end(), typed) != correctAnswers.end();
    // An accepted text still raises the mistake while isAnswer is false.
    if (accepted && isAnswer)
        OnComplete.Invoke();
    else
        OnMistake.Invoke();
}

void TextInputDetection::HideBanner()
{
    // Without a manager instance the call does nothing.
    if (auto* ads = AdsManager::Instance())
        ads->HideBanner();
}

void TextInputDetection::ShowBanner()
{
    if (auto* ads = AdsManager::Instance())
        ads->ShowBanner();
}
