// Out-of-line behaviour of the engine's own UI and media components.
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

void InputField::Type(const std::string& typed)
{
    // Characters past the limit are dropped, counted as UTF-8 code points.
    auto codePoints = [](const std::string& s) {
        std::size_t count = 0;
        for (unsigned char c : s)
            if ((c & 0xC0) != 0x80)
                ++count;
        return count;
    };
    for (std::size_t i = 0; i < typed.size();) {
        std::size_t length = 1;
        unsigned char lead = typed[i];
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        if (characterLimit > 0 && codePoints(text) >= static_cast<std::size_t>(characterLimit))
            break;
        text += typed.substr(i, length);
        i += length;
    }
    onValueChanged.Invoke();
}

void InputField::Backspace()
{
    if (text.empty())
        return;
    std::size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.erase(end);
    onValueChanged.Invoke();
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

void Animator::Update() { stateTime_ += Object().OwnerWorld().FrameTime(); }

void AudioPlayer::Play()
{
    playing_ = true;
    playbackTime_ = 0;
    World& world = Object().OwnerWorld();
    nlohmann::ordered_json detail{{"player", Object().Name()}, {"muted", mute}, {"volume", volume}};
    world.TraceLog().Add({world.FrameCount() < 0 ? 0 : world.FrameCount(), world.GameTime(), "sound", clip.Name(), detail.dump()});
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
