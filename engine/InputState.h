// Input as the drivers hand it over (presses, moves and releases of fingers,
// keys, sensors) and as the frame sees it once sampled. Finger 0 is the
// primary pointer: the mouse, or the first touch.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Input.h"
#include "platform/Math.h"

struct PointerAction {
    // Cancel: the system took the finger away (the app went to the background).
    enum class Kind { Press, Move, Release, Cancel };
    Kind kind = Kind::Press;
    int finger = 0;
    Vector2 position;
    // A press by a fingertip on a touch screen rather than by a mouse.
    bool touch = false;
};

class InputState {
public:
    // Driver side: queued until the next frame samples them.
    void Press(int finger, Vector2 position) { Press(finger, position, false); }
    // touch: a fingertip on a touch screen rather than a mouse.
    void Press(int finger, Vector2 position, bool touch);
    void Move(int finger, Vector2 position);
    void Release(int finger, Vector2 position);
    // Every finger that is down is cancelled where it is, ahead of the input
    // queued for the next frame.
    void CancelFingers();
    void PressBackKey() { backQueued_ = backQueued_ || !HeldBack(true); }
    void PressEnter() { enterQueued_ = enterQueued_ || !HeldBack(true); }
    void PressBackspace() { backspacesQueued_ += HeldBack(true) ? 0 : 1; }
    void TypeText(const std::string& text)
    {
        if (!HeldBack(true))
            typedQueued_ += text;
    }

    // While the game shows a replay, what the player does does not reach it:
    // the first press, key or text calls onPlayerInput instead (which stops
    // the replay); moves and releases are dropped, and a finger that went
    // down then stays the player's spent finger up to its release, even once
    // the diversion has ended (the tap that stops a replay must not land on
    // the level that starts over). Input given inside a ReplayWriting scope
    // is the replay's own and goes through.
    void DivertPlayerInput(std::function<void()> onPlayerInput) { onPlayerInput_ = std::move(onPlayerInput); }
    void EndDiversion() { onPlayerInput_ = nullptr; }
    bool Diverted() const { return static_cast<bool>(onPlayerInput_); }
    class ReplayWriting {
    public:
        explicit ReplayWriting(InputState& input)
            : input_(input)
            , before_(std::exchange(input.replayWriting_, true))
        {
        }
        ~ReplayWriting() { input_.replayWriting_ = before_; }
        ReplayWriting(const ReplayWriting&) = delete;
        ReplayWriting& operator=(const ReplayWriting&) = delete;

    private:
        InputState& input_;
        bool before_;
    };
    void SetAcceleration(Vector3 acceleration) { acceleration_ = acceleration; }
    void SetOrientation(DeviceOrientation orientation) { orientation_ = orientation; }

    // What the next Sample delivers, for a recorder that watches the
    // driver's input without standing between it and the game.
    const std::vector<PointerAction>& QueuedActions() const { return queued_; }
    const std::string& QueuedText() const { return typedQueued_; }
    int QueuedBackspaces() const { return backspacesQueued_; }
    bool BackKeyQueued() const { return backQueued_; }
    bool EnterQueued() const { return enterQueued_; }

    // Frame side.
    void Sample();
    bool PointerWentDown() const { return pointerWentDown_; }
    bool PointerWentUp() const { return pointerWentUp_; }
    // The primary pointer's "up" of this frame was a cancellation, not a release.
    bool PointerCancelled() const { return pointerCancelled_; }
    bool PointerHeld() const { return FingerHeld(0); }
    Vector2 PointerPosition() const { return fingers_.empty() ? Vector2{} : fingers_[0].position; }
    bool FingerHeld(int finger) const;
    Vector2 FingerPosition(int finger) const;
    const std::vector<Touch>& Touches() const { return touches_; }
    // What the next fixed step sees: every phase of the frames since the last
    // fixed step, in order, so that a frame without a fixed step loses no
    // Began or Ended. Per finger, its moves between those collapse into one.
    const std::vector<Touch>& FixedStepTouches() const { return fixedTouches_; }
    // After a fixed step: the phases it saw are spent; held fingers rest.
    void FixedStepSeen();
    const std::vector<PointerAction>& FrameActions() const { return frameActions_; }
    bool BackKeyWentDown() const { return backWentDown_; }
    bool EnterWentDown() const { return enterWentDown_; }
    int Backspaces() const { return backspaces_; }
    const std::string& TypedText() const { return typed_; }
    Vector3 Acceleration() const { return acceleration_; }
    DeviceOrientation Orientation() const { return orientation_; }

private:
    struct Finger {
        bool held = false;
        Vector2 position;
    };
    Finger& FingerAt(int finger);
    void MergeIntoFixedStepTouches();
    // True when the player's input is held back; a press or key then tells whoever diverted it.
    bool HeldBack(bool tells)
    {
        if (!onPlayerInput_ || replayWriting_)
            return false;
        if (tells)
            onPlayerInput_();
        return true;
    }

    // Pointer input of the player's, dropped: held back, or by a spent finger.
    bool Dropped(int finger, PointerAction::Kind kind);

    std::function<void()> onPlayerInput_;
    bool replayWriting_ = false;
    std::vector<int> spentFingers_;

    std::vector<PointerAction> queued_;
    bool backQueued_ = false;
    bool enterQueued_ = false;
    int backspacesQueued_ = 0;
    std::string typedQueued_;

    std::vector<Finger> fingers_;
    std::vector<PointerAction> frameActions_;
    std::vector<Touch> touches_;
    std::vector<Touch> fixedTouches_;
    bool fixedStepSeen_ = true;
    bool pointerWentDown_ = false;
    bool pointerWentUp_ = false;
    bool pointerCancelled_ = false;
    bool backWentDown_ = false;
    bool enterWentDown_ = false;
    int backspaces_ = 0;
    std::string typed_;
    Vector3 acceleration_{0, -1, 0};
    DeviceOrientation orientation_ = DeviceOrientation::Portrait;
};
