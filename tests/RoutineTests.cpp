// Routine timing and ownership: first step at once, waits that never end in
// their own frame, and the ways a routine dies with its component.
#include <gtest/gtest.h>

#include "CaseName.h"
#include "TestWorld.h"

namespace {
// Writes a line with its tag and the frame number at each step, so a test can compare the whole
// course of its routines as a list. The log has to be set before a routine starts, since the steps
// use it unchecked.
struct Probe : Component {
    std::vector<std::string>* log = nullptr;
    // The tag is taken by value because the routine goes on after the caller's statement has
    // ended; a reference to a temporary string would be dangling after the wait.
    TimedRoutine Waits(RoutineAwaiter wait, std::string tag)
    {
        log->push_back(tag + ":first@" + std::to_string(Object().OwnerWorld().FrameCount()));
        co_await wait;
        log->push_back(tag + ":after@" + std::to_string(Object().OwnerWorld().FrameCount()));
    }
    // Has no end of its own and goes on until something stops it. The wait inside the loop is what
    // hands control back; without it the call that starts the routine would not return.
    TimedRoutine Forever(std::string tag)
    {
        for (;;) {
            log->push_back(tag + "@" + std::to_string(Object().OwnerWorld().FrameCount()));
            co_await NextFrame();
        }
    }
};

// The order of the members matters: MakeProbe runs while the fixture is being built and uses both
// the world and the log.
struct RoutineTest : ::testing::Test {
    TestWorld test;
    std::vector<std::string> log;
    Probe& probe = MakeProbe();

    Probe& MakeProbe()
    {
        auto& object = test.world.CreateObject("probe");
        auto& made = object.AddComponent<Probe>();
        made.log = &log;
        return made;
    }
};
}

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCall)
{
    // The first frame has number 0, and the count still reads 0 after it has run. A routine
    // started now is therefore logged at frame 0.
    test.Frames(1);
    probe.StartRoutine(probe.Waits(NextFrame(), "r"));
    // No frame has run since the start, so this entry can only come from inside the StartRoutine
    // call.
    ASSERT_EQ(log, std::vector<std::string>{"r:first@0"});
}

struct WaitCase {
    const char* name;
    RoutineAwaiter wait;
    long endsAtFrame;  // started at frame 0 at 60 frames per second
};

class RoutineWaitTest
    : public RoutineTest
    , public ::testing::WithParamInterface<WaitCase> { };

TEST_P(RoutineWaitTest, EndsAtTheExpectedFrame)
{
    test.Frames(1);
    probe.StartRoutine(probe.Waits(GetParam().wait, "r"));
    // Well past the longest wait of 204 frames, so that a routine resumed twice would show up as a
    // third entry.
    test.Frames(300);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], "r:after@" + std::to_string(GetParam().endsAtFrame));
}

// Seconds times 60 give the frame: 3.4 seconds end at frame 204 and half a second at 30. Zero
// seconds end at frame 1 and not at 0, because such a wait still gives up its own frame.
INSTANTIATE_TEST_SUITE_P(Waits, RoutineWaitTest,
    ::testing::Values(WaitCase{"ZeroSecondsEndsNextFrame", WaitForSeconds(0), 1}, WaitCase{"NextFrame", NextFrame(), 1},
        WaitCase{"OneSecond", WaitForSeconds(1), 60}, WaitCase{"ThreePointFourSeconds", WaitForSeconds(3.4), 204},
        WaitCase{"RealSeconds", WaitForRealSeconds(0.5), 30}),
    CaseName());

TEST_F(RoutineTest, EndOfFrameWaitEndsInTheSameFrameAfterUpdates)
{
    // The routine has to be started from within a frame; started between two frames, it could not
    // show that the wait ends in the frame where it began.
    struct Starter : Component {
        Probe* probe = nullptr;
        bool done = false;
        void Update() override
        {
            // Update runs in both frames, and the flag keeps it to one start.
            if (!done)
                probe->StartRoutine(probe->Waits(EndOfFrame(), "e"));
            done = true;
        }
    };
    test.world.CreateObject("starter").AddComponent<Starter>().probe = &probe;
    test.Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"e:first@0", "e:after@0"}));
}

TEST_F(RoutineTest, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot)
{
    test.world.SetTimeScale(0.5);
    test.Frames(1);
    probe.StartRoutine(probe.Waits(WaitForSeconds(1), "game"));
    probe.StartRoutine(probe.Waits(WaitForRealSeconds(1), "real"));
    test.Frames(130);
    // At half speed one game second takes two real ones, hence frame 120 against 60. The 130
    // frames cover both.
    EXPECT_EQ(log, (std::vector<std::string>{"game:first@0", "real:first@0", "real:after@60", "game:after@120"}));
}

TEST_F(RoutineTest, StartingAgainDoesNotCancelTheFirst)
{
    test.Frames(1);
    probe.StartRoutine(probe.Waits(WaitForSeconds(0.5), "a"));
    probe.StartRoutine(probe.Waits(WaitForSeconds(0.5), "b"));
    test.Frames(60);
    // Both end in frame 30, in the order in which they were started.
    EXPECT_EQ(log, (std::vector<std::string>{"a:first@0", "b:first@0", "a:after@30", "b:after@30"}));
}

// The ways to stop a routine that the test below takes one at a time.
enum class Stop { Deactivate, DeactivateParent, Destroy, StopAll, UnloadScene };
const char* NameOf(Stop stop)
{
    // There is no default, so a compiler can warn when a new value is left out; the return after
    // the switch is for a value outside the list.
    switch (stop) {
    case Stop::Deactivate:
        return "Deactivate";
    case Stop::DeactivateParent:
        return "DeactivateParent";
    case Stop::Destroy:
        return "Destroy";
    case Stop::StopAll:
        return "StopAll";
    case Stop::UnloadScene:
        return "UnloadScene";
    }
    return "?";
}

// Builds its own objects rather than using the fixture above, because one of the cases needs a
// parent over the probe.
class RoutineStopTest : public ::testing::TestWithParam<Stop> { };

TEST_P(RoutineStopTest, RoutineRunsNoFurther)
{
    TestWorld test;
    std::vector<std::string> log;
    // Only the UnloadScene case uses this: the next scene is built with no objects, so the load
    // just takes the old ones away.
    test.world.SetSceneBuilder([](World&, const std::string&) -> Result<std::vector<std::unique_ptr<SceneObject>>> {
        return std::vector<std::unique_ptr<SceneObject>>{};
    });
    auto& parent = test.world.CreateObject("parent");
    auto& child = test.world.CreateObject("child", &parent);
    auto& probe = child.AddComponent<Probe>();
    probe.log = &log;
    test.Frames(1);
    probe.StartRoutine(probe.Forever("tick"));
    test.Frames(2);
    switch (GetParam()) {
    case Stop::Deactivate:
        child.SetActive(false);
        break;
    case Stop::DeactivateParent:
        parent.SetActive(false);
        break;
    case Stop::Destroy:
        child.Destroy();
        break;
    case Stop::StopAll:
        probe.StopAllRoutines();
        break;
    case Stop::UnloadScene:
        test.world.LoadSceneNow("Empty");
        break;
    }
    // Counted straight after the stop with no frame between, so even one more tick in the next
    // frame would fail. The log belongs to the test, which lets it be read when the probe has been
    // destroyed.
    auto ticksBefore = log.size();
    test.Frames(5);
    EXPECT_EQ(log.size(), ticksBefore);
    // The routine must be gone from the list of running ones, not merely idle.
    EXPECT_EQ(test.world.Routines().RunningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Stops, RoutineStopTest,
    ::testing::Values(Stop::Deactivate, Stop::DeactivateParent, Stop::Destroy, Stop::StopAll, Stop::UnloadScene), CaseName());

TEST_F(RoutineTest, ReactivatingDoesNotRestartAStoppedRoutine)
{
    test.Frames(1);
    probe.StartRoutine(probe.Forever("tick"));
    // No frame runs between switching off and on. The routine must therefore end with the
    // deactivation itself; a check made once a frame would see an active object and let it go on.
    probe.Object().SetActive(false);
    probe.Object().SetActive(true);
    test.Frames(3);
    EXPECT_EQ(log, std::vector<std::string>{"tick@0"});
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLogged)
{
    struct Thrower : Component {
        int steps = 0;
        TimedRoutine Run()
        {
            ++steps;
            co_await NextFrame();
            // Thrown after the wait, so it comes up while the world is running a frame and not in
            // the StartRoutine call. The frames that follow must still run.
            throw std::runtime_error("boom");
        }
    };
    auto& thrower = test.world.CreateObject("thrower").AddComponent<Thrower>();
    test.Frames(1);
    thrower.StartRoutine(thrower.Run());
    test.Frames(3);
    EXPECT_EQ(thrower.steps, 1);
    EXPECT_TRUE(test.world.TraceLog().Contains("error", "A routine failed: boom"));
    EXPECT_EQ(test.world.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, DelayedCallRunsOnceAndCanBeCancelledByName)
{
    int calls = 0;
    test.Frames(1);
    probe.CallLater("first", 0.5, [&] { ++calls; });
    // Adds 10 where the first call adds 1, so the total tells a failed cancel, 11, from a first
    // call made twice, 2.
    probe.CallLater("second", 0.5, [&] { calls += 10; });
    EXPECT_TRUE(probe.IsCallPending("second"));
    probe.CancelCall("second");
    EXPECT_FALSE(probe.IsCallPending("second"));
    // Half a second is 30 frames: after 29 the call is still due, and one more makes it.
    test.Frames(29);
    EXPECT_EQ(calls, 0);
    test.Frames(1);
    EXPECT_EQ(calls, 1);
    test.Frames(60);
    EXPECT_EQ(calls, 1);
}
