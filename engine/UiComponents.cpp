// Out-of-line behaviour of the engine's own UI and media components.
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/PointerDispatch.h"
#include "engine/World.h"
#include "platform/Animator.h"
#include "platform/AudioPlayer.h"
#include "platform/Button.h"
#include "platform/InputField.h"
#include "platform/PanelGroup.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"

bool Button::IsInteractable() const
{
    if (!interactable)
        return false;
    for (const SceneObject* object = &Object(); object; object = object->Parent())
        if (auto* group = object->GetComponent<PanelGroup>(); group && group->IsActiveAndEnabled() && !group->interactable)
            return false;
    return true;
}

void Button::PointerClicked(const PointerEvent&)
{
    if (IsInteractable())
        onClick.Invoke();
}

void Button::PointerPressed(const PointerEvent&) { pressed_ = IsInteractable(); }
void Button::PointerReleased(const PointerEvent&) { pressed_ = false; }
// Hidden while held, a button gets no release; shown again it must not look held.
void Button::Disabled() { pressed_ = false; }

bool InputField::IsFocused() const { return Object().OwnerWorld().Pointers().FocusedField() == this; }

void InputField::Focus()
{
    auto& pointers = Object().OwnerWorld().Pointers();
    if (InputField* other = pointers.FocusedField(); other && other != this)
        other->EndEdit();
    pointers.SetFocusedField(this);
}

void InputField::EndEdit()
{
    if (!IsFocused())
        return;
    Object().OwnerWorld().Pointers().SetFocusedField(nullptr);
    onEndEdit.Invoke();
}

namespace {
// The length of a UTF-8 sequence from its first byte; a stray byte is one.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead < 0xF8)
        return 4;
    if (lead >= 0xE0)
        return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

std::size_t CodePoints(const std::string& text)
{
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++count;
    return count;
}
}

// The label shows the field's text from the start; nothing has changed yet, so no event.
void InputField::Created()
{
    if (textComponent)
        textComponent->text = text;
}

void InputField::SetText(const std::string& newText)
{
    text = newText;
    if (textComponent)
        textComponent->text = text;
    onValueChanged.Invoke();
}

void InputField::Type(const std::string& typed)
{
    // Characters past the limit are dropped, counted as code points.
    std::size_t limit = characterLimit > 0 ? std::min(characterLimit, maximumLength) : maximumLength;
    std::size_t count = CodePoints(text);
    std::string grown = text;
    for (std::size_t i = 0; i < typed.size() && count < limit;) {
        std::size_t length = std::min(SequenceLength(typed[i]), typed.size() - i);
        grown += typed.substr(i, length);
        i += length;
        ++count;
    }
    SetText(grown);
}

void InputField::Backspace()
{
    if (text.empty())
        return;
    std::size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    SetText(text.substr(0, end));
}

void InputField::PointerClicked(const PointerEvent&)
{
    if (interactable)
        Focus();
}

void InputField::Disabled()
{
    if (IsFocused())
        Object().OwnerWorld().Pointers().SetFocusedField(nullptr);
}

void Animator::Play(const std::string& state)
{
    currentState_ = state;
    stateTime_ = 0;
    played_.push_back(state);
}

namespace {
void PlayWhenShown(SceneObject& object)
{
    if (!object.ActiveSelf())
        return;
    if (auto* animator = object.GetComponent<Animator>(); animator && animator->IsEnabled() && !animator->playWhenShown.empty())
        animator->Play(animator->playWhenShown);
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        PlayWhenShown(*object.Child(i));
}
}

void PanelGroup::Show()
{
    bool wasShown = IsShown();
    alpha = 1;
    interactable = true;
    blocksPointer = true;
    if (!wasShown) {
        shownAt_ = Object().OwnerWorld().GameTime();
        PlayWhenShown(Object());
    }
}

void PanelGroup::Hide()
{
    // Only a group the game opened eases out: one that the scene's data
    // showed and its code closes at the start is simply not there.
    if (IsShown() && shownAt_ >= 0)
        hiddenAt_ = Object().OwnerWorld().GameTime();
    alpha = 0;
    interactable = false;
    blocksPointer = false;
}

void Animator::Update()
{
    // Followers may update before or after the one they follow: a frame late at worst.
    if (follows && follows != this) {
        currentState_ = follows->CurrentState();
        stateTime_ = follows->StateTime();
        return;
    }
    stateTime_ += Object().OwnerWorld().FrameTime();
}

void AudioPlayer::Play()
{
    playing_ = true;
    playbackTime_ = 0;
    nlohmann::ordered_json detail{{"player", Object().Name()}, {"muted", mute}, {"volume", volume}};
    Object().OwnerWorld().Record("sound", clip.Name(), detail.dump());
}

void AudioPlayer::Stop()
{
    playing_ = false;
    playbackTime_ = 0;
}

void AudioPlayer::Started()
{
    if (playOnStart && !playing_)
        Play();
}

void AudioPlayer::Update()
{
    if (!playing_)
        return;
    // Sound runs on real time: a paused game (time scale 0) still plays it.
    playbackTime_ += Object().OwnerWorld().RealFrameTime();
    double duration = clip.Duration();
    if (duration <= 0)
        return;
    if (playbackTime_ >= duration) {
        if (loop)
            playbackTime_ = std::fmod(playbackTime_, duration);
        else
            Stop();
    }
}

// A disabled source falls silent, as on the phone.
void AudioPlayer::Disabled() { playing_ = false; }
