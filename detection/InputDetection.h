// A typed answer checked against a fixed text or against what the device
// says at the moment of checking: the time, the time of day as "HH:mm", or
// the battery percentage. Counter buttons step a number in the field.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/EnumNames.h"
#include "platform/PointerEvent.h"
#include "platform/SceneEvent.h"

class InputField;
class TextLabel;

// Date is the time of day, as the game has always called it.
enum class InputType { Text = 0, Time = 1, Date = 2, Battery = 3 };
template<>
struct EnumNames<InputType> {
    static constexpr const char* names[] = {"Text", "Time", "Date", "Battery"};
};

class InputDetection
    : public Component
    , public PointerPressHandler {
public:
    InputType inputType = InputType::Text;
    int digit0 = 0;
    bool isAnswer = false;
    std::string correctAnswer;
    TextLabel* currentAnswerText = nullptr;
    InputField* inputField = nullptr;
    SceneEvent OnMistake;
    SceneEvent OnComplete;
    SceneEvent onPointerDown;

    // The text the answer must be, read from the device now.
    std::string ExpectedAnswer() const;
    void CheckAnswer();
    void SetIsAnswer(bool answer) { isAnswer = answer; }
    void OnCounterUp();
    void OnCounterDown();
    void HideBanner();
    void ShowBanner();

    void Created() override;
    void PointerPressed(const PointerEvent&) override { onPointerDown.Invoke(); }

private:
    void ShowDigit();
};
