// A continuous motion or colour change that needs no script: from its start
// it drives one coordinate of the object's world position, or the colour of
// its image, on the fixed step. One leg runs the value from its start to
// `distance` below it in `time` seconds; then it swings back forever, or
// holds and raises animationFinished once.
#pragma once

#include "platform/AnimationCurve.h"
#include "platform/Component.h"
#include "platform/EnumNames.h"
#include "platform/Math.h"
#include "platform/SceneEvent.h"

class Image;

namespace Animation {

enum class AnimationType { X = 0, Y = 1, Z = 2, Color = 3 };
enum class Tweens { Linear = 0, EaseIn = 1, Curve = 2 };

class Animate : public Component {
public:
    AnimationType animationType = AnimationType::X;
    Tweens tweenType = Tweens::Linear;
    float time = 2;
    float distance = 2;
    AnimationCurve curve;
    Color32 startingColor;
    Color32 endingColor;
    bool endlessAnimation = true;
    SceneEvent animationFinished;

    void Started() override;
    void FixedUpdate() override;

    // The value of the latest step, for those who watch it.
    float AnimatedValue() const { return animatedValue; }

private:
    void RecalculatePositions();
    float DeltaTime() const;
    float Linear(float delta) const;
    float EaseIn(float delta) const;
    float Curve(float delta) const;
    void Bounce();

    Vector3 startingPosition;
    float start = 0;
    float end = 0;
    // Game time in seconds; kept as the clock's double so a long session
    // does not blur the progress.
    double startTime = 0;
    float animatedValue = 0;
    Image* image = nullptr;
    AnimationType previouslySelectedAnimationType = AnimationType::X;
    bool animationAlreadyFinished = false;
};

}

template<>
struct EnumNames<Animation::AnimationType> {
    static constexpr const char* names[] = {"X", "Y", "Z", "Color"};
};
template<>
struct EnumNames<Animation::Tweens> {
    static constexpr const char* names[] = {"Linear", "EaseIn", "Curve"};
};
