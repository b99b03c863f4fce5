#include "detection/InputDetection.h"

#include <cmath>
#include <cstdio>

#include "ads/AdsManager.h"
#include "core/AudioManager.h"
#include "platform/Application.h"
#include "platform/InputField.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"

namespace {
// A clock shows 09:05 and a player writes 9:05: the same time, so the hour's
// leading zero is left out on both sides before they are compared.
std::string WithoutHourZero(const std::string& time)
{
    if (time.size() > 1 && time[0] == '0' && time[1] >= '0' && time[1] <= '9')
        return time.substr(1);
    return time;
}
}

void InputDetection::Created() { inputField = Object().GetComponent<InputField>(); }

std::string InputDetection::ExpectedAnswer() const
{
    switch (inputType) {
    case InputType::Text:
        return correctAnswer;
    case InputType::Time:
        return Application::FormatShortTime(Application::Now());
    case InputType::Date: {
        LocalTime now = Application::Now();
        char text[8];
        std::snprintf(text, sizeof text, "%02d:%02d", now.hour % 100, now.minute % 100);
        return text;
    }
    case InputType::Battery:
        // The nearest whole percent, as a phone's status bar and the device
        // panel show it: never a fraction like 57.5 that the field cannot hold.
        return std::to_string(std::lround(Application::BatteryLevel() * 100.0f));
    }
    return correctAnswer;
}

void InputDetection::CheckAnswer()
{
    // No label reads as an empty answer.
    std::string typed = currentAnswerText ? currentAnswerText->text : std::string();
    std::string expected = ExpectedAnswer();
    if (inputType == InputType::Time || inputType == InputType::Date) {
        typed = WithoutHourZero(typed);
        expected = WithoutHourZero(expected);
    }
    if (typed == expected && isAnswer)
        OnComplete.Invoke();
    else
        OnMistake.Invoke();
}

void InputDetection::ShowDigit()
{
    if (inputField)
        inputField->SetText(std::to_string(digit0));
    if (auto* audio = AudioManager::Instance())
        audio->PlayClickSound();
}

void InputDetection::OnCounterUp()
{
    digit0 += 1;
    ShowDigit();
}

void InputDetection::OnCounterDown()
{
    digit0 -= 1;
    ShowDigit();
}

void InputDetection::HideBanner()
{
    if (auto* ads = AdsManager::Instance())
        ads->HideBanner();
}

void InputDetection::ShowBanner()
{
    if (auto* ads = AdsManager::Instance())
        ads->ShowBanner();
}
