// The plain tap answer: a single tap, or a quick sequence of a set number of
// taps, raises the completion or, on the wrong object, the mistake.
#pragma once

#include "platform/Component.h"
#include "platform/EnumNames.h"
#include "platform/SceneEvent.h"

enum class TapType { Singele = 0, Multiple = 1 };
template<>
struct EnumNames<TapType> {
    static constexpr const char* names[] = {"Singele", "Multiple"};
};

class TapDetection : public Component {
public:
    bool isAnswer = false;
    TapType tapType = TapType::Singele;
    int multipleTapNumber = 0;
    float timeThreshold = 0;
    float timer = 0;
    int tapCounter = 0;
    SceneEvent OnMistake;
    SceneEvent OnComplete;

    void Tap();
    void SetIsAnswer(bool answer) { isAnswer = answer; }
    void SetAsLastSibling();
    void Update() override;
};
