// The order of one frame as components and routines see it: notices, fixed
// steps, pointer dispatch, Started and Update, routines, drawing, end-of-frame
// routines, then quit, teardown and scene changes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "TestWorld.h"
#include "platform/Image.h"
#include "platform/PointerEvent.h"
#include "platform/Time.h"

namespace {
using Moments = std::vector<std::string>;
using Built = Result<std::vector<std::unique_ptr<SceneObject>>>;

// Records the pointer's moments and its own routines next to the component moments.
class FrameProbe
    : public RecordingComponent
    , public PointerPressHandler
    , public PointerReleaseHandler
    , public PointerClickHandler {
public:
    // The base and this class write to the same list, so pointer, routine and component moments
    // come out in the order they happened.
    explicit FrameProbe(Moments* log)
        : RecordingComponent(log)
        , log_(log)
    {
    }
    void PointerPressed(const PointerEvent&) override { log_->push_back("Pressed"); }
    void PointerReleased(const PointerEvent&) override { log_->push_back("Released"); }
    void PointerClicked(const PointerEvent&) override { log_->push_back("Clicked"); }

    // Waits before it writes, so starting it logs nothing by itself. It never ends of its own
    // accord and adds one entry for each frame it is resumed in.
    TimedRoutine EveryFrame()
    {
        for (;;) {
            co_await NextFrame();
            log_->push_back("NextFrame");
        }
    }
    TimedRoutine EveryEndOfFrame()
    {
        for (;;) {
            co_await EndOfFrame();
            log_->push_back("EndOfFrame");
        }
    }
    // Writes a single entry once the wait is over, then ends. The wait is in game time, which the
    // background test relies on.
    TimedRoutine After(double gameSeconds)
    {
        co_await WaitForSeconds(gameSeconds);
        log_->push_back("Seconds");
    }

private:
    Moments* log_;
};

// Both the probe's position and the point of each press and release, so the pointer lands on the
// probe.
constexpr Vector2 probeCentre{300, 400};

// Builds a world with one probe and lets the draw callback write to the same log, so drawing takes
// its place among the other moments.
struct FrameOrderTest : ::testing::Test {
    // Declared first: the world's teardown still writes to it.
    Moments log;
    TestWorld test;
    FrameProbe* probe = nullptr;

    FrameOrderTest()
    {
        auto& object = test.world.CreateObject("probe");
        object.SetPosition({probeCentre.x, probeCentre.y, 0});
        object.AddComponent<Image>();
        probe = &object.AddComponent<FrameProbe>(&log);
        test.world.SetDrawCallback([this] { log.push_back("Draw"); });
    }

    // Clearing first drops all that was logged between frames, such as the Created and Enabled of
    // objects a test has just built. The result is a copy, so the next call does not change it.
    Moments Frame()
    {
        log.clear();
        test.world.Step(1.0 / 60);
        return log;
    }
};

// One frame of a sequence: what is queued before it, and the whole log it must leave. The cases
// share one world, so their order matters.
struct FrameCase {
    const char* what;
    std::function<void(World&)> before;
    Moments expected;
};
}

TEST_F(FrameOrderTest, EachFrameRunsItsMomentsInTheDocumentedOrder)
{
    EXPECT_EQ(Frame(), (Moments{"Started", "Update", "Draw"})) << "frame 0";
    // Started between frames 0 and 1, so the routines first show up in frame 1 and the timed wait
    // counts from game time 0.
    probe->StartRoutine(probe->EveryFrame());
    probe->StartRoutine(probe->EveryEndOfFrame());
    probe->StartRoutine(probe->After(0.05));

    // At 60 frames a second and 0.02 s fixed steps, frame 1 has no fixed step
    // and frames 2 and 3 have one each; the 0.05 s wait ends on frame 3.
    const FrameCase frames[] = {
        {"frame 1: a notice and a press",
            [](World& world) {
                world.Device().QueueFocus(false);
                world.Input().Press(0, probeCentre);
            },
            {"Unfocused", "Pressed", "Update", "NextFrame", "Draw", "EndOfFrame"}},
        {"frame 2: a notice, a fixed step and a release",
            [](World& world) {
                world.Device().QueueFocus(true);
                // Let go at the point where it was pressed, so a click follows the release within
                // the same frame.
                world.Input().Release(0, probeCentre);
            },
            {"Focused", "FixedUpdate", "Released", "Clicked", "Update", "NextFrame", "Draw", "EndOfFrame"}},
        {"frame 3: a fixed step and the timed wait", [](World&) {},
            {"FixedUpdate", "Update", "NextFrame", "Seconds", "Draw", "EndOfFrame"}},
    };
    for (auto& frame : frames) {
        frame.before(test.world);
        // Compares the whole list, so an extra or repeated moment fails just as a missing one
        // does.
        EXPECT_EQ(Frame(), frame.expected) << frame.what;
    }
}

TEST_F(FrameOrderTest, InTheBackgroundFramesDeliverNoticesOnlyAndGameTimeStandsStill)
{
    // Frame 0 uses up the probe's Started, and adds no game time, so the wait started next counts
    // from zero.
    Frame();
    probe->StartRoutine(probe->After(0.05));
    int posted = 0;
    // Queues a pause, a press and a posted call before one and the same frame. The pause wins: the
    // other two are held until the return.
    auto away = [&](World& world) {
        world.Device().QueuePause(true);
        world.Input().Press(0, probeCentre);
        world.Post([&] { ++posted; });
    };
    // The frame that brings the pause began in the foreground: its time counts.
    away(test.world);
    EXPECT_EQ(Frame(), (Moments{"Paused", "Draw"})) << "the pause: its notice, then nothing but the frozen picture";
    const FrameCase frames[] = {
        {"away", [](World&) {}, {"Draw"}},
        {"still away", [](World&) {}, {"Draw"}},
        {"the return: the notice, then the frame with the press that waited; no game time yet",
            [](World& world) { world.Device().QueuePause(false); }, {"Resumed", "Pressed", "Update", "Draw"}},
    };
    // Read after the pausing frame, whose 1/60 s still counted. All three frames that follow must
    // leave it exactly here, hence the comparison without a tolerance.
    double gameTime = test.world.GameTime();
    for (auto& frame : frames) {
        frame.before(test.world);
        EXPECT_EQ(Frame(), frame.expected) << frame.what;
        EXPECT_EQ(test.world.GameTime(), gameTime) << frame.what;
    }
    // Three frames went by since it was posted, yet it ran once, neither lost nor repeated.
    EXPECT_EQ(posted, 1) << "work posted while away is delivered on the return";
    // Two frames away plus the returning one. The frame that brought the pause is game time
    // instead.
    EXPECT_NEAR(test.world.BackgroundSeconds(), 3.0 / 60, 1e-9);
    EXPECT_FALSE(test.world.IsInBackground());
    // The 0.05-second wait needs two more frames of game time, not fewer.
    EXPECT_EQ(Frame(), (Moments{"FixedUpdate", "Update", "Draw"}));
    // Game time is now 1/60 s from the pausing frame plus 2/60 s since the return, 0.05 s in all,
    // so the wait ends here.
    EXPECT_EQ(Frame(), (Moments{"FixedUpdate", "Update", "Seconds", "Draw"}));
}

TEST_F(FrameOrderTest, AComponentCreatedDuringUpdateStartsBeforeAnyUpdateOfTheNextFrame)
{
    // Creates another component from inside its own Update, once only, to show which moments the
    // newcomer gets at once and which have to wait.
    struct Spawner : Component {
        Moments* log = nullptr;
        bool spawned = false;
        void Update() override
        {
            log->push_back("spawner:Update");
            if (!spawned)
                Object().OwnerWorld().CreateObject("spawned").AddComponent<RecordingComponent>(log, "spawned");
            spawned = true;
        }
    };
    Frame();
    test.world.CreateObject("spawner").AddComponent<Spawner>().log = &log;
    // Keeps the probe's own moments out of the lists below. Anything logged by switching it off is
    // cleared when the next frame begins.
    probe->Object().SetActive(false);

    // Created and Enabled run inside the AddComponent call, in the middle of the spawner's Update.
    // Started and Update do not follow in this frame.
    EXPECT_EQ(Frame(), (Moments{"spawner:Update", "spawned:Created", "spawned:Enabled", "Draw"}));
    // Frame 2 has a fixed step, which a component that has not started yet does not see.
    EXPECT_EQ(Frame(), (Moments{"spawned:Started", "spawner:Update", "spawned:Update", "Draw"}));
    // By now the newcomer has started, so it receives the fixed step that falls in this frame,
    // ahead of any Update.
    EXPECT_EQ(Frame(), (Moments{"spawned:FixedUpdate", "spawner:Update", "spawned:Update", "Draw"}));
}

TEST_F(FrameOrderTest, QuitTeardownAndSceneChangeComeAfterTheEndOfFrameRoutines)
{
    // Asks for a destruction, a quit and a scene change in one Update, to show that none is
    // carried out on the spot and that the order of asking does not decide the order of doing.
    struct Trigger : Component {
        SceneObject* victim = nullptr;
        void Update() override
        {
            // Only marks the object for removal here: its Disabled and Destroyed come after
            // drawing, the end-of-frame routines and the quit notice.
            victim->Destroy();
            World& world = Object().OwnerWorld();
            world.RequestQuit();
            world.RequestSceneLoad("Next");
        }
    };
    // The builder hands over detached roots. Their Created and Enabled wait until the world takes
    // them in, so "Build Next" is logged while the old scene still stands and "fresh:Created" only
    // after it is gone.
    test.world.SetSceneBuilder([this](World& world, const std::string& name) -> Built {
        log.push_back("Build " + name);
        std::vector<std::unique_ptr<SceneObject>> roots;
        roots.push_back(world.NewDetachedObject("fresh"));
        roots.back()->AddComponent<RecordingComponent>(&log, "fresh");
        return roots;
    });
    auto& victim = test.world.CreateObject("victim");
    victim.AddComponent<RecordingComponent>(&log, "victim");
    // Uses up Started for the probe and the victim, leaving only ordinary updates in the frame
    // under test.
    Frame();
    probe->StartRoutine(probe->EveryEndOfFrame());
    auto& trigger = test.world.CreateObject("trigger").AddComponent<Trigger>();
    trigger.victim = &victim;

    EXPECT_EQ(Frame(),
        (Moments{"Update", "victim:Update", "Draw", "EndOfFrame", "Quitting", "victim:Disabled", "victim:Destroyed", "Build Next",
            "Disabled", "Destroyed", "fresh:Created", "fresh:Enabled"}));
    EXPECT_EQ(test.world.ActiveSceneName(), "Next");
    EXPECT_EQ(Frame(), (Moments{"fresh:Started", "fresh:Update", "Draw"}));
}

namespace {
// Counts fixed steps per frame and notes the game time each one sees.
struct StepCounter : Component {
    int steps = 0;
    std::vector<double> times;
    std::vector<double> frameTimes;
    void FixedUpdate() override
    {
        ++steps;
        // Read inside the step, where the clock shows the step's own time rather than the frame's.
        times.push_back(Time::GameTime());
        frameTimes.push_back(Time::FrameTime());
    }
};

struct FixedStepTest : ::testing::Test {
    TestWorld test;
    // Declared after the world because its initializer creates the object there; members are
    // initialized in the order of declaration.
    StepCounter& counter = test.world.CreateObject("counter").AddComponent<StepCounter>();

    // Runs one frame and returns how many fixed steps it held, as the difference of the running
    // count.
    int StepsOfFrame(double seconds)
    {
        int before = counter.steps;
        test.world.Step(seconds);
        return counter.steps - before;
    }
};
}

TEST_F(FixedStepTest, SixtyFramesASecondGiveFiveStepsEverySixFramesAndNoneOnFrameZero)
{
    // Frame n ends at n/60 s and frame 0 adds no time, so n * 5/6 rounded down steps have run by
    // then. That is 4 after frame 5, 5 after frame 6 and still 5 after frame 7, hence the 0 there.
    const int expected[] = {0, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1};
    for (std::size_t frame = 0; frame < std::size(expected); ++frame)
        EXPECT_EQ(StepsOfFrame(1.0 / 60), expected[frame]) << "frame " << frame;

    for (int frame = 15; frame < 600; ++frame)
        StepsOfFrame(1.0 / 60);
    // 599 frames of 1/60 s are 9.983 s of game time: 499 whole steps.
    EXPECT_EQ(counter.steps, 499);
}

TEST_F(FixedStepTest, AStepSeesItsOwnTimeAndTheStepAsFrameTime)
{
    for (int frame = 0; frame < 7; ++frame)
        StepsOfFrame(1.0 / 60);
    // Seven frames make 6/60 = 0.1 s of game time, which holds five steps of 0.02 s.
    ASSERT_EQ(counter.times.size(), 5u);
    for (std::size_t i = 0; i < counter.times.size(); ++i) {
        EXPECT_NEAR(counter.times[i], 0.02 * static_cast<double>(i + 1), 1e-9) << "step " << i;
        EXPECT_DOUBLE_EQ(counter.frameTimes[i], 0.02);
    }
    // Outside a step the clocks are the frame's again.
    EXPECT_NEAR(test.world.GameTime(), 6.0 / 60, 1e-9);
}

TEST_F(FixedStepTest, AStallIsCappedAndNotCaughtUpLater)
{
    StepsOfFrame(1.0 / 60);
    // One second would hold fifty steps of 0.02 s; the configured maximum is what runs.
    EXPECT_EQ(StepsOfFrame(1.0), test.world.Configuration().maximumFixedStepsPerFrame);
    // None and then one is the rhythm of a fresh start: 1/60 s is short of a step, 2/60 s holds
    // one. The steps cut off by the cap are not made up.
    EXPECT_EQ(StepsOfFrame(1.0 / 60), 0);
    EXPECT_EQ(StepsOfFrame(1.0 / 60), 1);
}

TEST_F(FixedStepTest, APausedClockRunsNoSteps)
{
    StepsOfFrame(1.0 / 60);
    test.world.SetTimeScale(0);
    // At normal speed these thirty frames, half a second, would bring 25 steps.
    for (int frame = 0; frame < 30; ++frame)
        EXPECT_EQ(StepsOfFrame(1.0 / 60), 0);
}

TEST(FrameHooks, RunWhileTheirHandleLivesEvenWhenEndedDuringTheFrame)
{
    TestWorld test;
    int first = 0, second = 0, added = 0;
    // These two handles are declared ahead of the first hook because its callback assigns to both
    // of them.
    FrameHook secondHook;
    FrameHook addedHook;
    FrameHook firstHook = test.world.AddFrameHook([&](double) {
        ++first;
        secondHook = {};  // ends a hook that has not run yet this frame
        // Adds once only. Assigning a new hook to the same handle every frame would end the
        // earlier one each time.
        if (!addedHook.Active())
            addedHook = test.world.AddFrameHook([&](double) { ++added; });
    });
    secondHook = test.world.AddFrameHook([&](double) { ++second; });
    test.Frames(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(added, 0) << "a hook added during the frame starts on the next";

    FrameHook moved = std::move(firstHook);
    test.Frames(1);
    EXPECT_EQ(first, 2) << "a moved handle keeps the hook";
    EXPECT_EQ(added, 1);
    // Assigning an empty handle ends the hook. The hook it had added lives on by its own handle,
    // so added still goes up to 2.
    moved = {};
    test.Frames(1);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(added, 2);
}

TEST(FrameHooks, AHandleMayOutliveItsWorld)
{
    // What the hook holds shows when the world lets it go.
    auto held = std::make_shared<int>(0);
    // Stands outside the world's block so that it is still there after the world has gone.
    FrameHook hook;
    {
        World world;
        hook = world.AddFrameHook([held](double) {});
        EXPECT_TRUE(hook.Active());
        // One owner is the local pointer, the other the copy captured by the callback the world
        // keeps.
        EXPECT_EQ(held.use_count(), 2);
    }
    EXPECT_FALSE(hook.Active()) << "the world's end ends its hooks";
    EXPECT_EQ(held.use_count(), 1) << "and frees what they hold, whoever keeps the handle";
    // Ending it again reaches nothing that has gone (the sanitizers would say so).
    hook.Remove();
    hook = {};
    EXPECT_FALSE(hook.Active());
}
