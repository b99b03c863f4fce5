/*
 * Ties each animation class to a type name, and its members to the names that scene data uses for
 * them. Setting takes a data member, Event a SceneEvent the component raises, and Operation a
 * method that can be called by name. The strings are separate from the C++ identifiers, so
 * renaming a member leaves existing data working only while its string stays the same.
 */
#include "animation/AnimationTypes.h"

#include "animation/Animate.h"
#include "animation/Delayer.h"
#include "animation/Fade.h"
#include "animation/FrameSequencer.h"
#include "animation/Mover.h"
#include "animation/RotateAnimation.h"
#include "animation/Scaler.h"
#include "platform/ComponentTypes.h"

void RegisterAnimationComponents(ComponentTypes& types)
{
    using namespace Animation;
    // It has no operation because it starts by itself in Started().
    types.Add<Animate>("Animate")
        .Setting("animationType", &Animate::animationType)
        .Setting("tweenType", &Animate::tweenType)
        .Setting("time", &Animate::time)
        .Setting("distance", &Animate::distance)
        .Setting("curve", &Animate::curve)
        .Setting("startingColor", &Animate::startingColor)
        .Setting("endingColor", &Animate::endingColor)
        .Setting("endlessAnimation", &Animate::endlessAnimation)
        .Event("animationFinished", &Animate::animationFinished);
    types.Add<Mover>("Mover")
        .Setting("moveDirection", &Mover::moveDirection)
        .Setting("distanceToMove", &Mover::distanceToMove)
        .Setting("transitionTime", &Mover::transitionTime)
        .Operation("StartMovingObject", &Mover::StartMovingObject)
        .Operation("ReverseDirection", &Mover::ReverseDirection);
    types.Add<Scaler>("Scaler")
        .Setting("scalePercent", &Scaler::scalePercent)
        .Setting("transitionTime", &Scaler::transitionTime)
        .Event("scaleEnded", &Scaler::scaleEnded)
        .Operation("StartScalingObject", &Scaler::StartScalingObject);
    // The two operations are a pair for press and release. Fade carries the time left between
    // them: with a transitionTime of 2, a hold of 0.5 seconds leaves 1.5 for the next press.
    // Started() copies transitionTime, so a value set later counts only from the next
    // StopFading().
    types.Add<Fade>("Fade")
        .Setting("transitionTime", &Fade::transitionTime)
        .Event("fadeComplete", &Fade::fadeComplete)
        .Operation("StartFadeOut", &Fade::StartFadeOut)
        .Operation("StopFading", &Fade::StopFading);
    // StartDelayEvent takes no argument and waits for delayTime; DelayEvent, which takes its own
    // delay, is left to code.
    types.Add<Delayer>("Delayer")
        .Setting("delayTime", &Delayer::delayTime)
        .Event("delayedAction", &Delayer::delayedAction)
        .Operation("StartDelayEvent", &Delayer::StartDelayEvent);
    types.Add<FrameSequencer>("FrameSequencer")
        .Setting("objectSprites", &FrameSequencer::objectSprites)
        .Setting("frameDelay", &FrameSequencer::frameDelay)
        .Setting("endlessAnimation", &FrameSequencer::endlessAnimation)
        .Event("animationFinished", &FrameSequencer::animationFinished)
        .Operation("StartFrameAnimation", &FrameSequencer::StartFrameAnimation);
    types.Add<RotateAnimation>("RotateAnimation")
        .Setting("rotationSpeed", &RotateAnimation::rotationSpeed)
        .Setting("rotationLimit", &RotateAnimation::rotationLimit)
        .Setting("tolerance", &RotateAnimation::tolerance);
}
