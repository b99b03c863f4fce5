// A typed answer checked against a list of accepted texts, exactly.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/PointerEvent.h"
#include "platform/SceneEvent.h"

class InputField;
class TextLabel;

class TextInputDetection
    : public Component
    , public PointerPressHandler {
public:
    bool isAnswer = false;
    // One identical entry is enough; with an empty list every check ends in the mistake.
    std::vector<std::string> correctAnswers;
    // CheckAnswer reads its text from here; null counts as an empty text.
    TextLabel* currentAnswerText = nullptr;
    // Looked up on the same object in Created.
    InputField* inputField = nullptr;
    SceneEvent onPointerDown;
    SceneEvent OnComplete;
    SceneEvent OnMistake;

    void CheckAnswer();
    void HideBanner();
    void ShowBanner();

    void Created() override;
    // A press only raises the event and does not check the answer.
    void PointerPressed(const PointerEvent&) override { onPointerDown.Invoke(); }
};
