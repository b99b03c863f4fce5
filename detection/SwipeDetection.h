// Judges each finished touch by its first and last points, at fixed steps:
// a stroke past 80 pixels is a left, right, up or down swipe (sideways
// judged first), and the answer swipe completes the level once.
#pragma once

#include "platform/Component.h"
#include "platform/EnumNames.h"
#include "platform/Math.h"
#include "platform/SceneEvent.h"

class SwipeDetection : public Component {
public:
    enum class SwipeType { SwipeLeft = 0, SwipeRight = 1, SwipeUp = 2, SwipeDown = 3, AnyDirection = 4 };
    static constexpr float swipeThreshold = 80;

    SwipeType swipeType = SwipeType::SwipeLeft;
    bool isAnswer = false;
    Vector2 fp;
    Vector2 lp;
    bool isCompleted = false;
    SceneEvent OnComplete;

    void SetIsAnswer(bool answer) { isAnswer = answer; }
    void FixedUpdate() override;

private:
    bool Judge() const;
};

template<>
struct EnumNames<SwipeDetection::SwipeType> {
    static constexpr const char* names[] = {"SwipeLeft", "SwipeRight", "SwipeUp", "SwipeDown", "AnyDirection"};
};
