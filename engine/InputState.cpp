/*
 * Queues finger events as they arrive and turns them, once per Sample, into finger states, pointer
 * flags and at most one touch per finger. Press, Move and Release first pass through Dropped,
 * which can withhold a gesture from its press to its release. Sample ends by merging the touches
 * into a second list for fixed steps, which gathers them over several frames until FixedStepSeen
 * reports that a step has read it.
 */
#include "engine/InputState.h"

#include <algorithm>
#include <utility>

// Grows the list on demand, so finger 2 on an empty list makes three entries. A negative finger
// shares entry 0. The reference holds only until a later call grows the list.
InputState::Finger& InputState::FingerAt(int finger)
{
    if (finger < 0)
        finger = 0;
    if (static_cast<std::size_t>(finger) >= fingers_.size())
        fingers_.resize(finger + 1);
    return fingers_[finger];
}

void InputState::Press(int finger, Vector2 position, bool touch)
{
    if (!Dropped(finger, PointerAction::Kind::Press))
        queued_.push_back({PointerAction::Kind::Press, finger, position, touch});
}

void InputState::Move(int finger, Vector2 position)
{
    if (!Dropped(finger, PointerAction::Kind::Move))
        queued_.push_back({PointerAction::Kind::Move, finger, position});
}

void InputState::Release(int finger, Vector2 position)
{
    if (!Dropped(finger, PointerAction::Kind::Release))
        queued_.push_back({PointerAction::Kind::Release, finger, position});
}

// A finger is spent when its press was held back; its moves and its release are then dropped too,
// even if input is no longer held back, so no gesture begins halfway. The release or a new press
// takes the mark away. While replayWriting_ is set everything passes and the marks stay untouched.
bool InputState::Dropped(int finger, PointerAction::Kind kind)
{
    if (replayWriting_)
        return false;
    auto spent = std::find(spentFingers_.begin(), spentFingers_.end(), finger);
    bool wasSpent = spent != spentFingers_.end();
    if (wasSpent && kind != PointerAction::Kind::Move)
        spentFingers_.erase(spent);
    // An earlier mark was erased above, so a finger is listed at most once.
    if (HeldBack(kind == PointerAction::Kind::Press)) {
        if (kind == PointerAction::Kind::Press)
            spentFingers_.push_back(finger);
        return true;
    }
    // A fresh press of a spent finger whose release never came is the player's own again.
    return wasSpent && kind != PointerAction::Kind::Press;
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

void InputState::CancelFingers()
{
    // Before this frame's own input: what the fingers do after the app has
    // gone to the background belongs to fresh touches.
    std::vector<PointerAction> cancels;
    // held is the state after the last Sample. A press still in the queue gets no cancel of its
    // own and follows the cancels as a new touch.
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i].held)
            cancels.push_back({PointerAction::Kind::Cancel, static_cast<int>(i), fingers_[i].position});
    queued_.insert(queued_.begin(), cancels.begin(), cancels.end());
}

void InputState::MergeIntoFixedStepTouches()
{
    // A step has read the list, so it starts again from this frame's touches alone.
    if (fixedStepSeen_) {
        fixedTouches_ = touches_;
        fixedStepSeen_ = false;
        return;
    }
    auto resting = [](TouchPhase phase) { return phase == TouchPhase::Moved || phase == TouchPhase::Stationary; };
    for (const Touch& touch : touches_) {
        // Searched from the back, because a finger can have several entries and only its latest
        // may be extended. Began at 10, then Moved to 20 and Moved to 30 in later frames, becomes
        // two entries: Began at 10 and Moved at 30.
        auto last = std::find_if(
            fixedTouches_.rbegin(), fixedTouches_.rend(), [&](const Touch& seen) { return seen.fingerId == touch.fingerId; });
        if (last != fixedTouches_.rend() && resting(touch.phase)) {
            if (resting(last->phase)) {
                last->position = touch.position;
                if (touch.phase == TouchPhase::Moved)
                    last->phase = TouchPhase::Moved;
                continue;
            }
            // A Began keeps its own position; a rest after it adds nothing.
            if (last->phase == TouchPhase::Began && touch.phase == TouchPhase::Stationary)
                continue;
        }
        fixedTouches_.push_back(touch);
    }
}

// Only the first call after a Sample has an effect. It leaves the held fingers as Stationary, so a
// second step in the same frame does not meet the same Began or Ended again.
void InputState::FixedStepSeen()
{
    if (fixedStepSeen_)
        return;
    fixedStepSeen_ = true;
    fixedTouches_.clear();
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i].held)
            fixedTouches_.push_back({static_cast<int>(i), fingers_[i].position, TouchPhase::Stationary});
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
        bool cancelled = false;
        bool wasHeld = false;
    };
    std::vector<FrameFinger> frame(fingers_.size());
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        frame[i].wasHeld = fingers_[i].held;
    pointerWentDown_ = false;
    pointerWentUp_ = false;
    pointerCancelled_ = false;
    for (auto& action : frameActions_) {
        Finger& finger = FingerAt(action.finger);
        // FingerAt may just have added a finger, and frame must be as long before it is indexed.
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
            // Compared with the position left by the actions before it, so a move to the same
            // place does not count as movement.
            if (!(finger.position == action.position))
                state.moved = true;
            break;
        case PointerAction::Kind::Release:
            // A release without a press makes no touch. A press and release within one frame give
            // a single Ended touch, while pointerWentDown_ and pointerWentUp_ are both true for
            // finger 0.
            if (finger.held || state.began)
                state.ended = true;
            finger.held = false;
            if (action.finger == 0)
                pointerWentUp_ = true;
            break;
        case PointerAction::Kind::Cancel:
            // A finger already up has nothing to cancel, so no flag is raised.
            if (!finger.held)
                continue;
            finger.held = false;
            state.cancelled = true;
            if (action.finger == 0) {
                pointerWentUp_ = true;
                pointerCancelled_ = true;
            }
            continue;
        }
        finger.position = action.position;
    }

    touches_.clear();
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        const FrameFinger& state = frame[i];
        Touch touch;
        touch.fingerId = static_cast<int>(i);
        touch.position = fingers_[i].position;
        if (state.cancelled)
            touch.phase = TouchPhase::Cancelled;
        else if (state.ended)
            touch.phase = TouchPhase::Ended;
        else if (state.began)
            touch.phase = TouchPhase::Began;
        else if (fingers_[i].held)
            touch.phase = state.moved ? TouchPhase::Moved : TouchPhase::Stationary;
        else
            continue;
        touches_.push_back(touch);
    }

    MergeIntoFixedStepTouches();
}
