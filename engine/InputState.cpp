#include "engine/InputState.h"

#include <algorithm>
#include <utility>

InputState::Finger& InputState::FingerAt(int finger)
{
    if (finger < 0)
        finger = 0;
    if (static_cast<std::size_t>(finger) >= fingers_.size())
        fingers_.resize(finger + 1);
    return fingers_[finger];
}

bool InputState::FingerHeld(int finger) const
{
    return finger >= 0 && static_cast<std::size_t>(finger) < fingers_.size() && fingers_[finger].held;
}

Vector2 InputState::FingerPosition(int finger) const
{
    if (finger < 0 || static_cast<std::size_t>(finger) >= fingers_.size())
        return {};
    return fingers_[finger].position;
}

void InputState::Sample()
{
    frameActions_ = std::move(queued_);
    queued_.clear();
    backWentDown_ = std::exchange(backQueued_, false);
    enterWentDown_ = std::exchange(enterQueued_, false);
    backspaces_ = std::exchange(backspacesQueued_, 0);
    typed_ = std::move(typedQueued_);
    typedQueued_.clear();

    // The phase of each finger this frame: a press wins over a move, and a
    // release ends the touch.
    struct FrameFinger {
        bool began = false;
        bool moved = false;
        bool ended = false;
        bool wasHeld = false;
    };
    std::vector<FrameFinger> frame(fingers_.size());
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        frame[i].wasHeld = fingers_[i].held;
    pointerWentDown_ = false;
    pointerWentUp_ = false;
    for (auto& action : frameActions_) {
        Finger& finger = FingerAt(action.finger);
        if (frame.size() < fingers_.size())
            frame.resize(fingers_.size());
        FrameFinger& state = frame[std::max(action.finger, 0)];
        switch (action.kind) {
        case PointerAction::Kind::Press:
            finger.held = true;
            state.began = true;
            if (action.finger == 0)
                pointerWentDown_ = true;
            break;
        case PointerAction::Kind::Move:
            if (!(finger.position == action.position))
                state.moved = true;
            break;
        case PointerAction::Kind::Release:
            if (finger.held || state.began)
                state.ended = true;
            finger.held = false;
            if (action.finger == 0)
                pointerWentUp_ = true;
            break;
        }
        finger.position = action.position;
    }

    touches_.clear();
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        const FrameFinger& state = frame[i];
        Touch touch;
        touch.fingerId = static_cast<int>(i);
        touch.position = fingers_[i].position;
        if (state.ended)
            touch.phase = TouchPhase::Ended;
        else if (state.began)
            touch.phase = TouchPhase::Began;
        else if (fingers_[i].held)
            touch.phase = state.moved ? TouchPhase::Moved : TouchPhase::Stationary;
        else
            continue;
        touches_.push_back(touch);
    }
}
