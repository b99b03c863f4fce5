// Input as a frame sees it: touch phases per finger, and the primary
// pointer's went-down and went-up flags, true only in their own frame.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/Input.h"

namespace {
struct ExpectedTouch {
    int finger;
    TouchPhase phase;
    Vector2 position;
};

// One frame of input and what must be seen after it. The touches list the fingers in order,
// whereas the three flags describe the primary pointer alone, so finger 1 going down or lifting
// leaves them unchanged.
struct FrameCase {
    const char* what;
    std::vector<PointerAction> actions;
    std::vector<ExpectedTouch> touches;
    bool wentDown;
    bool wentUp;
    bool held;
};

PointerAction Press(int finger, Vector2 at) { return {PointerAction::Kind::Press, finger, at}; }
PointerAction Move(int finger, Vector2 to) { return {PointerAction::Kind::Move, finger, to}; }
PointerAction Release(int finger, Vector2 at) { return {PointerAction::Kind::Release, finger, at}; }

// Passes the actions on in their given order without sampling, so several of them can fall into
// one frame. Cancel applies to all fingers at once, which is why the action's finger and position
// are not used.
void Queue(InputState& input, const std::vector<PointerAction>& actions)
{
    for (auto& action : actions) {
        switch (action.kind) {
        case PointerAction::Kind::Press:
            input.Press(action.finger, action.position);
            break;
        case PointerAction::Kind::Move:
            input.Move(action.finger, action.position);
            break;
        case PointerAction::Kind::Release:
            input.Release(action.finger, action.position);
            break;
        case PointerAction::Kind::Cancel:
            input.CancelFingers();
            break;
        }
    }
}
}

TEST(InputStateTest, TouchPhasesAndPointerFlagsFrameByFrame)
{
    constexpr Vector2 a{100, 200};
    constexpr Vector2 a2{110, 200};
    constexpr Vector2 b{500, 600};
    constexpr Vector2 b2{520, 640};
    using enum TouchPhase;
    // The rows form one continuous story: each starts from the fingers the row before left down,
    // so they cannot be reordered or removed singly. A lifted finger is listed as Ended for one
    // frame and is gone in the next. A press and release in one frame leave a single Ended touch,
    // yet both the down and the up flag are set and held is false.
    const FrameCase frames[] = {
        {"finger 0 goes down", {Press(0, a)}, {{0, Began, a}}, true, false, true},
        {"it rests", {}, {{0, Stationary, a}}, false, false, true},
        {"it moves", {Move(0, a2)}, {{0, Moved, a2}}, false, false, true},
        {"a move to where it is already", {Move(0, a2)}, {{0, Stationary, a2}}, false, false, true},
        {"finger 1 goes down, which is not the primary pointer", {Press(1, b)}, {{0, Stationary, a2}, {1, Began, b}}, false,
            false, true},
        {"finger 1 moves", {Move(1, b2)}, {{0, Stationary, a2}, {1, Moved, b2}}, false, false, true},
        {"finger 0 lifts", {Release(0, a2)}, {{0, Ended, a2}, {1, Stationary, b2}}, false, true, false},
        {"only finger 1 is left", {}, {{1, Stationary, b2}}, false, false, false},
        {"finger 1 lifts", {Release(1, b2)}, {{1, Ended, b2}}, false, false, false},
        {"no fingers", {}, {}, false, false, false},
        {"a tap inside one frame", {Press(0, a), Release(0, a)}, {{0, Ended, a}}, true, true, false},
        {"after the tap", {}, {}, false, false, false},
        {"a press that moves in its first frame is still beginning", {Press(0, a), Move(0, a2)}, {{0, Began, a2}}, true, false,
            true},
    };
    InputState input;
    for (auto& frame : frames) {
        Queue(input, frame.actions);
        // Queued actions take effect here; sampling is what starts a new frame and clears the
        // flags of the one before.
        input.Sample();
        EXPECT_EQ(input.PointerWentDown(), frame.wentDown) << frame.what;
        EXPECT_EQ(input.PointerWentUp(), frame.wentUp) << frame.what;
        EXPECT_EQ(input.PointerHeld(), frame.held) << frame.what;
        // A wrong size stops the test, because the loop below indexes the touches by the expected
        // count.
        ASSERT_EQ(input.Touches().size(), frame.touches.size()) << frame.what;
        for (std::size_t i = 0; i < frame.touches.size(); ++i) {
            const Touch& touch = input.Touches()[i];
            EXPECT_EQ(touch.fingerId, frame.touches[i].finger) << frame.what;
            EXPECT_EQ(touch.phase, frame.touches[i].phase) << frame.what << ", finger " << touch.fingerId;
            EXPECT_EQ(touch.position, frame.touches[i].position) << frame.what << ", finger " << touch.fingerId;
        }
        // The actions are kept one by one even where the touches merge them: the tap in one frame
        // has one touch but two actions.
        EXPECT_EQ(input.FrameActions().size(), frame.actions.size()) << frame.what;
    }
}

TEST(InputStateTest, KeysAndTextLastOneFrame)
{
    InputState input;
    input.PressBackKey();
    input.PressEnter();
    input.PressBackspace();
    input.PressBackspace();
    input.TypeText("ab");
    input.TypeText("c");
    EXPECT_FALSE(input.BackKeyWentDown()) << "nothing counts before the frame samples it";
    // The first sample makes everything queued visible together: two backspaces are counted and
    // "ab" and "c" are joined in order. The second sample, with nothing queued, must clear it all.
    input.Sample();
    EXPECT_TRUE(input.BackKeyWentDown());
    EXPECT_TRUE(input.EnterWentDown());
    EXPECT_EQ(input.Backspaces(), 2);
    EXPECT_EQ(input.TypedText(), "abc");
    input.Sample();
    EXPECT_FALSE(input.BackKeyWentDown());
    EXPECT_FALSE(input.EnterWentDown());
    EXPECT_EQ(input.Backspaces(), 0);
    EXPECT_EQ(input.TypedText(), "");
}

TEST(InputStateTest, TheGameSeesThePointerFlagsOnlyInTheirFrame)
{
    // Writes down one line per Update, so the test sees the input through the same calls as game
    // code and at the same moment in the frame.
    struct Watcher : Component {
        std::vector<std::string> seen;
        void Update() override
        {
            std::string frame;
            if (Input::PointerWentDown())
                frame += "down ";
            if (Input::PointerWentUp())
                frame += "up ";
            if (Input::PointerHeld())
                frame += "held ";
            frame += std::to_string(Input::Touches().size());
            seen.push_back(frame);
        }
    };
    TestWorld test;
    auto& watcher = test.world.CreateObject("watcher").AddComponent<Watcher>();
    test.Frames(1);
    test.world.Input().Press(0, {10, 10});
    test.Frames(2);
    test.world.Input().Release(0, {10, 10});
    test.Frames(2);
    // One idle frame, two after the press and two after the release. The touch is still counted in
    // the frame in which it goes up, hence "up 1", and the list is empty one frame later.
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"0", "down held 1", "held 1", "up 1", "0"}));
    // The position outlives the finger: it still gives the last place after no touch is left.
    EXPECT_EQ(Input::PointerPosition(), (Vector2{10, 10}));
}

TEST(InputStateTest, FixedStepsSeeEveryPhaseOnceWhateverTheFrameRate)
{
    // Records, at each fixed step, the phases of finger 0 it sees.
    struct FixedWatcher : Component {
        std::string seen;
        void FixedUpdate() override
        {
            for (auto& touch : Input::Touches()) {
                // Indexed by the value of the phase, so the letters must follow the order of the
                // TouchPhase enum. "S" is not written but keeps the later letters in place.
                const char* names[] = {"B", "M", "S", "E", "C"};
                // Resting is left out because the number of fixed steps a finger rests through
                // changes with the frame rate, which would make the expected text differ for no
                // useful reason.
                if (touch.phase != TouchPhase::Stationary)
                    seen += names[static_cast<int>(touch.phase)];
            }
        }
    };
    for (int rate : {30, 60, 144}) {
        SCOPED_TRACE(rate);
        // A new world for each rate, so no finger or leftover step time carries over.
        TestWorld test;
        auto& watcher = test.world.CreateObject("watcher").AddComponent<FixedWatcher>();
        test.Frames(1);
        const double frame = 1.0 / rate;
        auto& input = test.world.Input();
        input.Press(0, {100, 100});
        test.Frames(1, frame);
        input.Move(0, {150, 100});
        test.Frames(1, frame);
        input.Move(0, {200, 100});
        test.Frames(1, frame);
        input.Release(0, {200, 100});
        test.Frames(1, frame);
        input.Press(0, {300, 300});
        test.Frames(1, frame);
        // The second press is still down at this point. Pausing cancels it, which produces the
        // final "C" in place of an "E".
        test.world.Device().QueuePause(true);
        test.Frames(2, frame);
        test.world.Device().QueuePause(false);
        // At 144 frames a second six frames last about 42 milliseconds, which leaves time for a
        // fixed step to see the cancelled phase.
        test.Frames(6, frame);
        // Moves between two fixed steps collapse into one; a tap within one frame is still began then ended.
        const std::string expected = rate == 144 ? "BMEBC" : "BMMEBC";
        EXPECT_EQ(watcher.seen, expected);
        EXPECT_TRUE(Input::Touches().empty()) << "the frame's own view has no finger left";
    }
}

TEST(InputStateTest, ACancelledPrimaryPointerGoesUpAsCancelled)
{
    InputState input;
    input.Press(0, {10, 10});
    input.Press(1, {20, 20});
    // Both fingers are sampled as down first, so the cancel in the next frame acts on touches the
    // game has already seen.
    input.Sample();
    input.CancelFingers();
    input.Sample();
    // A cancelled pointer reports went-up as well, so code that waits for the release does not
    // stay stuck; PointerCancelled tells the two endings apart.
    EXPECT_TRUE(input.PointerWentUp());
    EXPECT_TRUE(input.PointerCancelled());
    EXPECT_FALSE(input.PointerHeld());
    ASSERT_EQ(input.Touches().size(), 2u);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Cancelled);
    EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Cancelled);
    // A lift that arrives after the cancel concerns a finger that is no longer tracked, so it must
    // not bring back a touch.
    input.Release(0, {10, 10});
    input.Sample();
    EXPECT_FALSE(input.PointerCancelled());
    EXPECT_TRUE(input.Touches().empty());
}
