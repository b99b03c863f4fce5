/*
 * Binds the names used in scene data to component classes and their members. Both functions write
 * into the ComponentTypes they are given and keep nothing themselves. Each Add names a type, and
 * the calls chained to it bind plain values as settings, SceneEvent-like members as events and
 * methods as operations. The compiler checks the member pointers but not the strings, so a renamed
 * member must keep its old string or existing scene data no longer matches it.
 */
#include "engine/EngineTypes.h"

#include "engine/LocalRewardCalendar.h"
#include "engine/LocalTimedReward.h"

#include "platform/Animator.h"
#include "platform/AudioPlayer.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Collider2D.h"
#include "platform/ComponentTypes.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/PanelGroup.h"
#include "platform/PointerEventTrigger.h"
#include "platform/TextLabel.h"
#include "platform/TouchGestures.h"

// Kept apart from RegisterEngineComponents so that a program can leave these two out and still
// have all the engine's own types.
void RegisterLocalRewardComponents(ComponentTypes& types)
{
    // The registered name leaves out the class's Local prefix, so scene data does not depend on
    // which class stands behind it.
    types.Add<LocalRewardCalendar>("RewardCalendar")
        .Setting("rewards", &LocalRewardCalendar::rewards)
        .Setting("resetStreak", &LocalRewardCalendar::resetStreak)
        .Setting("storageKey", &LocalRewardCalendar::storageKey);
    types.Add<LocalTimedReward>("TimedReward")
        .Setting("fullLength", &LocalTimedReward::fullLength)
        .Setting("rewards", &LocalTimedReward::rewards)
        .Setting("randomChoice", &LocalTimedReward::randomChoice)
        .Setting("storageKey", &LocalTimedReward::storageKey);
}

void RegisterEngineComponents(ComponentTypes& types)
{
    // A RaycastAlphaToleranceSetter on the same object overwrites minimumHitAlpha when it starts,
    // so the value set here holds only without one.
    types.Add<Image>("Image")
        .Setting("picture", &Image::picture)
        .Setting("color", &Image::color)
        .Setting("fillMethod", &Image::fillMethod)
        .Setting("fillAmount", &Image::fillAmount)
        .Setting("catchesHits", &Image::catchesHits)
        .Setting("minimumHitAlpha", &Image::minimumHitAlpha)
        .Setting("preserveAspect", &Image::preserveAspect);
    types.Add<TextLabel>("TextLabel")
        .Setting("text", &TextLabel::text)
        .Setting("fontSize", &TextLabel::fontSize)
        .Setting("minFontSize", &TextLabel::minFontSize)
        .Setting("color", &TextLabel::color)
        .Setting("alignment", &TextLabel::alignment)
        .Setting("bold", &TextLabel::bold)
        .Setting("catchesHits", &TextLabel::catchesHits);
    types.Add<Button>("Button").Setting("interactable", &Button::interactable).Event("onClick", &Button::onClick);
    // The one type here that uses all three kinds of binding: values, events it raises, and Focus,
    // which can be called by name.
    types.Add<InputField>("InputField")
        .Setting("text", &InputField::text)
        .Setting("placeholder", &InputField::placeholder)
        .Setting("characterLimit", &InputField::characterLimit)
        .Setting("interactable", &InputField::interactable)
        .Setting("textComponent", &InputField::textComponent)
        .Event("onValueChanged", &InputField::onValueChanged)
        .Event("onEndEdit", &InputField::onEndEdit)
        .Operation("Focus", &InputField::Focus);
    types.Add<PanelGroup>("PanelGroup")
        .Setting("alpha", &PanelGroup::alpha)
        .Setting("interactable", &PanelGroup::interactable)
        .Setting("blocksPointer", &PanelGroup::blocksPointer)
        .Operation("Show", &PanelGroup::Show)
        .Operation("Hide", &PanelGroup::Hide);
    types.Add<Canvas>("Canvas")
        .Setting("sortOrder", &Canvas::sortOrder)
        .Setting("offsetMin", &Canvas::offsetMin)
        .Setting("offsetMax", &Canvas::offsetMax);
    // Nothing to set: this type exists in scene data only for the events that other objects'
    // reactions are tied to.
    types.Add<PointerEventTrigger>("PointerEventTrigger")
        .Event("pointerDown", &PointerEventTrigger::pointerDown)
        .Event("pointerUp", &PointerEventTrigger::pointerUp)
        .Event("pointerClick", &PointerEventTrigger::pointerClick)
        .Event("beginDrag", &PointerEventTrigger::beginDrag)
        .Event("drag", &PointerEventTrigger::drag)
        .Event("endDrag", &PointerEventTrigger::endDrag)
        .Event("drop", &PointerEventTrigger::drop);
    types.Add<Animator>("Animator")
        .Setting("clips", &Animator::clips)
        .Setting("playWhenShown", &Animator::playWhenShown)
        .Setting("follows", &Animator::follows)
        .Operation("Play", &Animator::Play);
    types.Add<AudioPlayer>("AudioPlayer")
        .Setting("clip", &AudioPlayer::clip)
        .Setting("volume", &AudioPlayer::volume)
        .Setting("mute", &AudioPlayer::mute)
        .Setting("loop", &AudioPlayer::loop)
        .Setting("playOnStart", &AudioPlayer::playOnStart)
        .Operation("Play", &AudioPlayer::Play)
        .Operation("Stop", &AudioPlayer::Stop);
    // A bare marker with no members to bind. Its presence is what counts: PinchScaleDetector falls
    // back on it when no RequiredSelectable is set.
    types.Add<GestureSelectable>("GestureSelectable");
    // TriggerZoneDetection needs isTrigger set on the collider of its own object.
    types.Add<Collider2D>("Collider2D").Setting("isTrigger", &Collider2D::isTrigger);
}
