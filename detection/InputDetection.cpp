/*
 * Builds the expected string at the moment of the check, compares it with the label's text and
 * raises OnComplete or OnMistake. The counter methods change digit0 and write it to the input
 * field, while the check reads currentAnswerText. Sound and banner calls are skipped when their
 * manager is absent.
 */
#include "detection/InputDetection.h"

#include <cstdio>

#include "ads/AdsManager.h"
#include "core/AudioManager.h"
#include "platform/Application.h"
#include "platform/InputField.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"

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
        // Two digits, a colon, two digits and the terminator take six of the eight bytes; five
        // past nine gives 09:05.
        std::snprintf(text, sizeof text, "%02d:%02d", now.hour % 100, now.minute % 100);
        return text;
    }
    case InputType::Battery:
        // Worked out in single precision, as the device reports it: 0.57 gives 57.
        return Application::FormatNumber(Application::BatteryLevel() * 100.0f);
    }
    // Reached only by a value outside the four enumerators, which is then treated as Text.
    return correctAnswer;
}

void InputDetection::CheckAnswer()
{
    // No label reads as an empty answer.
    std::string typed = currentAnswerText ? currentAnswerText->text : std::string();
    // The match is exact, so a stray space or a missing leading zero is a mistake.
    if (typed == ExpectedAnswer() && isAnswer)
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
