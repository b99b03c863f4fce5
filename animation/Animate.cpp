/*
 * Turns elapsed game time into a fraction of a leg, that fraction into a value between start and
 * end, and writes the value to a coordinate or a colour. Started must run first, since it saves
 * the position each leg is measured from. Each FixedUpdate then sets up again if the type changed,
 * computes, writes and only at the end checks whether the leg is over.
 */
#include "animation/Animate.h"

#include <algorithm>
#include <cmath>

#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace Animation {

namespace {
float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
}

void Animate::Started()
{
    startingPosition = Object().Position();
    image = Object().GetComponent<Image>();
    RecalculatePositions();
}

void Animate::RecalculatePositions()
{
    startTime = Time::GameTime();
    switch (animationType) {
    case AnimationType::X:
        start = startingPosition.x;
        break;
    case AnimationType::Y:
        start = startingPosition.y;
        break;
    case AnimationType::Z:
        start = startingPosition.z;
        break;
    default:
        start = 0;
        break;
    }
    // From 5 with a distance of 2 the leg runs to 3. For a colour it runs from 0 to -distance, and
    // FixedUpdate drops the sign.
    end = start - distance;
    Object().SetPosition(startingPosition);
    previouslySelectedAnimationType = animationType;
}

float Animate::DeltaTime() const
{
    // In float, as the durations are: a leg of 1.2 s ends on the step at
    // 1.2 s, whatever the clock's last bits say.
    float elapsed = static_cast<float>(Time::GameTime() - startTime);
    // A time of 0 fails this test as well, so the leg ends at once and nothing is divided by zero.
    if (elapsed < time)
        return elapsed / time;
    // Also where the comparison fails (a NaN), so a leg always ends.
    return 1;
}

float Animate::Linear(float delta) const { return start + (end - start) * Clamp01(delta); }
float Animate::EaseIn(float delta) const { return start + (end - start) * Clamp01(delta * delta); }
// Not clamped: a curve past 1 overshoots the end.
float Animate::Curve(float delta) const { return start + (end - start) * curve.Evaluate(delta); }

void Animate::Bounce()
{
    // Exact comparison works because DeltaTime returns a literal 1 at the end of a leg. After 5 to
    // 3, the swap makes the next leg run 3 to 5.
    if (DeltaTime() == 1) {
        std::swap(start, end);
        startTime = Time::GameTime();
    }
}

void Animate::FixedUpdate()
{
    if (animationType != previouslySelectedAnimationType)
        RecalculatePositions();

    switch (tweenType) {
    case Tweens::Linear:
        animatedValue = Linear(DeltaTime());
        break;
    case Tweens::EaseIn:
        animatedValue = EaseIn(DeltaTime());
        break;
    case Tweens::Curve:
        animatedValue = Curve(DeltaTime());
        break;
    default:
        animatedValue = 0;
        break;
    }

    if (animationType == AnimationType::Color) {
        // Without an image nothing changes, and the leg never ends.
        if (!image || image->IsDestroyed())
            return;
        // A distance of 1 spreads the change over the whole leg. With 2, a linear leg reaches
        // endingColor at half time and stays there.
        float p = std::clamp(std::fabs(animatedValue), 0.0f, 1.0f);
        // Works in whole byte steps: 0 to 255 at p = 0.5 gives 127.5, cut to 127, then 127 / 255.
        auto channel = [p](std::uint8_t from, std::uint8_t to) {
            return static_cast<float>(
                       std::trunc(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * p))
                / 255.0f;
        };
        // Always opaque, whatever the two colours' alpha.
        image->color = {channel(startingColor.r, endingColor.r), channel(startingColor.g, endingColor.g),
            channel(startingColor.b, endingColor.b), 1.0f};
    } else {
        // Read afresh each step, so the other two coordinates keep whatever else moved them.
        Vector3 position = Object().Position();
        switch (animationType) {
        case AnimationType::X:
            position.x = animatedValue;
            break;
        case AnimationType::Y:
            position.y = animatedValue;
            break;
        case AnimationType::Z:
            position.z = animatedValue;
            break;
        default:
            break;
        }
        Object().SetPosition(position);
    }

    if (DeltaTime() == 1 && !animationAlreadyFinished) {
        if (endlessAnimation) {
            Bounce();
        } else {
            animationFinished.Invoke();
            animationAlreadyFinished = true;
        }
    }
}

}
