// The recorder: fed what the window feeds the world (the mouse as finger 0,
// Ctrl's mirrored second finger, keys, typed text, the device panel's
// shake) at the uneven frame lengths of a real screen, it writes a script
// that a headless run plays to the same end; it aims at objects by name
// only where their middle reaches what the finger did; a recording stores
// nothing but its script.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "CaseName.h"
#include "app/Harness.h"
#include "app/Recording.h"
#include "app/ScriptRecorder.h"
#include "app/check/EditCheck.h"
#include "app/desktop/DesktopGame.h"
#include "app/window/DevicePanel.h"
#include "engine/MemorySettings.h"
#include "engine/World.h"
#include "platform/SolutionReplay.h"
#include "script/ScriptPlayer.h"

namespace fs = std::filesystem;

namespace {
// The window's side of a recording: input queued as DesktopGame queues it, the
// panel advanced before each frame, frames as long as a screen makes them.
class WindowFeed {
public:
    explicit WindowFeed(Harness& harness)
        : world_(harness.GetWorld())
    {
    }

    void Frame()
    {
        // Now and then two frames fall within one frame of the replay, or one spans two.
        static constexpr double lengths[] = {1.0 / 60, 1.0 / 144, 1.0 / 60, 1.0 / 30, 1.0 / 75, 1.0 / 60, 1.0 / 50};
        double seconds = lengths[frames_++ % std::size(lengths)];
        panel_.Update(world_, seconds);
        world_.Step(seconds);
    }
    void Wait(double seconds)
    {
        double until = world_.GameTime() + seconds;
        while (world_.GameTime() < until)
            Frame();
    }
    // The mouse goes down (with Ctrl: the mirrored second finger too), moves in steps, goes up.
    void Press(Vector2 at, bool control = false)
    {
        control_ = control;
        world_.Input().Press(0, at);
        if (control)
            world_.Input().Press(1, MirroredFinger(Centre(), at));
        Frame();
    }
    void MoveTo(Vector2 to, int frames, std::function<Vector2(Vector2, float)> bend = {})
    {
        Vector2 from = world_.Input().FingerPosition(0);
        for (int i = 1; i <= frames; ++i) {
            float done = static_cast<float>(i) / frames;
            Vector2 at = from + (to - from) * done;
            if (bend)
                at = bend(at, done);
            world_.Input().Move(0, at);
            if (control_)
                world_.Input().Move(1, MirroredFinger(Centre(), at));
            Frame();
        }
    }
    void Release()
    {
        Vector2 at = world_.Input().FingerPosition(0);
        world_.Input().Release(0, at);
        if (control_)
            world_.Input().Release(1, MirroredFinger(Centre(), at));
        control_ = false;
        Frame();
    }
    void Click(Vector2 at, int heldFrames = 4)
    {
        Press(at);
        for (int i = 1; i < heldFrames; ++i)
            Frame();
        Release();
    }
    // A key press of its own frame, as SDL delivers them.
    void Type(const std::string& text)
    {
        for (char letter : text) {
            world_.Input().TypeText(std::string(1, letter));
            Frame();
        }
    }
    void Backspaces(int count)
    {
        for (int i = 0; i < count; ++i) {
            world_.Input().PressBackspace();
            Frame();
        }
    }
    void Panel(DevicePanel::Action action)
    {
        panel_.Apply(action, world_);
        Frame();
    }

private:
    Vector2 Centre() const { return world_.Configuration().screenSize * 0.5f; }

    World& world_;
    DevicePanel panel_;
    int frames_ = 0;
    bool control_ = false;
};

Vector2 MiddleOf(Harness& harness, const char* path) { return CentreOf(harness.At(path)); }

struct RecordedPlay {
    const char* name;
    const char* scene;
    std::function<void(Harness&, WindowFeed&)> play;
    // Steps the recording must hold, as written.
    std::vector<std::string> steps;
};

class RecordedPlayReplays : public ::testing::TestWithParam<RecordedPlay> { };
}

TEST_P(RecordedPlayReplays, HeadlessToTheSameEnd)
{
    const RecordedPlay& test = GetParam();
    std::string script;
    {
        Harness window;
        ASSERT_TRUE(window.Start(test.scene)) << window.StartFailure();
        ScriptRecorder recorder(window.GetWorld());
        WindowFeed feed(window);
        test.play(window, feed);
        script = recorder.ScriptText();
    }
    for (auto& step : test.steps)
        EXPECT_NE(script.find(step), std::string::npos) << step << " in\n" << script;

    Harness replay;
    ASSERT_TRUE(replay.Start(test.scene)) << replay.StartFailure();
    auto played = replay.Play(Script::FromText(script, "recorded.json"));
    EXPECT_TRUE(played) << played.Message() << "\n" << script;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Levels, RecordedPlayReplays, ::testing::Values(
    // The scarf, grabbed off its middle, dragged onto the snowman.
    RecordedPlay{"ADragSolvesTheSnowman", "Level11",
        [](Harness& h, WindowFeed& feed) {
            feed.Wait(0.5);
            feed.Press(MiddleOf(h, "CanvasLevel/Puzzle/Scarf") + Vector2{25, -15});
            feed.MoveTo({565, 995}, 30);
            feed.Release();
            feed.Wait(3.2);
        },
        {R"({"drag": {"from": "CanvasLevel/Puzzle/Scarf", "to": [565, 995], "seconds": )",
         R"({"expect": {"played": "CanvasMenu/WinPanel/AnimationHolder", "state": "WinAnimation"}})",
         R"({"expect": {"shown": "CanvasMenu/LevelComplete", "is": true}})"}},
    RecordedPlay{"TheHairDryerIsAWrongMove", "Level11",
        [](Harness& h, WindowFeed& feed) {
            feed.Wait(0.3);
            feed.Press(MiddleOf(h, "CanvasLevel/Puzzle/HairDryer"));
            feed.MoveTo({540, 800}, 20);
            feed.Release();
            feed.Wait(1);
        },
        {R"({"drag": {"from": "CanvasLevel/Puzzle/HairDryer", "to": [540, 800], )",
         R"({"expect": {"played": "CanvasMenu/WinPanel/AnimationHolder", "state": "LoseAnimation"}})"}},
    // Two pinches with the mirrored finger, a tap, the keys and the typing of the code.
    RecordedPlay{"PinchesAndTypingSolveTheElephant", "Level28",
        [](Harness& h, WindowFeed& feed) {
            feed.Wait(0.3);
            feed.Press({690, 960}, true);
            feed.MoveTo({560, 960}, 30);
            feed.Release();
            feed.Wait(0.4);
            feed.Press({570, 960}, true);
            feed.MoveTo({740, 960}, 30);
            feed.Release();
            feed.Wait(0.4);
            feed.Click(MiddleOf(h, "CanvasLevel/Puzzle/CodeField"));
            feed.Backspaces(6);
            feed.Type("731");
            feed.Click(MiddleOf(h, "CanvasLevel/Puzzle/OkButton"));
            feed.Wait(3.2);
        },
        {R"({"pinch": {"center": [540, 960], "from": 300, "to": 40, "seconds": )",
         R"({"pinch": {"center": [540, 960], "from": 60, "to": 400, "seconds": )",
         R"({"tap": "CanvasLevel/Puzzle/CodeField"})", R"({"backspace": 1})", R"({"type": "7"})",
         R"({"expect": {"shown": "CanvasMenu/LevelComplete", "is": true}})"}},
    // The panel's shake swings the accelerometer for six frames.
    RecordedPlay{"AShakeFromThePanelSolvesTheMoneyBox", "Level19",
        [](Harness&, WindowFeed& feed) {
            feed.Wait(0.5);
            feed.Panel(DevicePanel::Action::Shake);
            feed.Wait(3.2);
        },
        {R"({"accelerometer": [4, -1, 0]})", R"({"accelerometer": [-4, -1, 0]})", R"({"accelerometer": [0, -1, 0]})",
         R"({"expect": {"played": "CanvasMenu/WinPanel/AnimationHolder", "state": "WinAnimation"}})"}}),
    CaseName());
// clang-format on

namespace {
struct ChosenStep {
    const char* name;
    std::function<void(Harness&, WindowFeed&)> play;
    std::vector<std::string> steps;    // what the recording holds
    std::vector<std::string> missing;  // and what it must not
};
class RecorderChoosesTheStep : public ::testing::TestWithParam<ChosenStep> { };
}

TEST_P(RecorderChoosesTheStep, AsAScriptWriterWould)
{
    const ChosenStep& test = GetParam();
    Harness h;
    ASSERT_TRUE(h.Start("Level11")) << h.StartFailure();
    ScriptRecorder recorder(h.GetWorld());
    WindowFeed feed(h);
    test.play(h, feed);
    std::string script = recorder.ScriptText();
    for (auto& step : test.steps)
        EXPECT_NE(script.find(step), std::string::npos) << step << " in\n" << script;
    for (auto& step : test.missing)
        EXPECT_EQ(script.find(step), std::string::npos) << step << " in\n" << script;
    Harness replay;
    ASSERT_TRUE(replay.Start("Level11")) << replay.StartFailure();
    auto played = replay.Play(Script::FromText(script, "recorded.json"));
    EXPECT_TRUE(played) << played.Message() << "\n" << script;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Recorder, RecorderChoosesTheStep, ::testing::Values(
    ChosenStep{"AQuickPressIsATapOnTheObject",
        [](Harness& h, WindowFeed& feed) { feed.Click(MiddleOf(h, "CanvasLevel/Puzzle/Scarf") + Vector2{20, 10}); },
        {R"({"tap": "CanvasLevel/Puzzle/Scarf"})"}, {}},
    ChosenStep{"ALongPressIsAHoldForAsLong",
        [](Harness& h, WindowFeed& feed) {
            feed.Press(MiddleOf(h, "CanvasLevel/Puzzle/Scarf"));
            feed.Wait(0.5);
            feed.Release();
        },
        {R"({"hold": {"at": "CanvasLevel/Puzzle/Scarf", "seconds": 0.)"}, {"tap"}},
    // Nothing takes the touch there: the point it is.
    ChosenStep{"ATouchOnNothingIsItsPoint",
        [](Harness&, WindowFeed& feed) { feed.Click({100, 1500}); },
        {R"({"tap": [100, 1500]})"}, {"CanvasLevel"}},
    // A drag that bends away from the line between its ends.
    ChosenStep{"ABentPathIsPlayedMoveByMove",
        [](Harness& h, WindowFeed& feed) {
            feed.Press(MiddleOf(h, "CanvasLevel/Puzzle/Scarf"));
            feed.MoveTo({700, 700}, 20, [](Vector2 at, float done) { return at + Vector2{0, 300 * done * (1 - done)}; });
            feed.Release();
        },
        {R"({"press": [250, 380]})", R"({"move": [)", R"({"release": true})"}, {"drag", R"("press": "CanvasLevel)"}}),
    CaseName());
// clang-format on

TEST(Recorder, AnObjectWhoseMiddleTakesAnotherTouchIsAimedAtByPoint)
{
    Harness h;
    ASSERT_TRUE(h.Start("Level11")) << h.StartFailure();
    // A small hair dryer in front of the scarf's middle: the scarf's edge still takes the touch,
    // but a tap aimed at the scarf by name would land on the dryer.
    SceneObject& dryer = h.At("CanvasLevel/Puzzle/HairDryer");
    dryer.SetSize({100, 100});
    dryer.SetPosition(h.At("CanvasLevel/Puzzle/Scarf").Position());
    ScriptRecorder recorder(h.GetWorld());
    WindowFeed feed(h);
    feed.Click({150, 380});
    std::string script = recorder.ScriptText();
    EXPECT_NE(script.find(R"({"tap": [150, 380]})"), std::string::npos) << script;
    EXPECT_EQ(script.find(R"({"tap": "CanvasLevel/Puzzle/Scarf"})"), std::string::npos) << script;
}

TEST(Recorder, ARecordingStoresNothingButItsScript)
{
    TemporaryFolder folder("outwit-recording");
    fs::path profile = folder.Path() / "profile";
    fs::path file = folder.Path() / "solution.json";
    MemorySettings scratch;
    std::string settingsBefore;
    {
        Harness window(HarnessOptions{.profile = profile});
        ASSERT_TRUE(window.Start("Level11")) << window.StartFailure();
        window.Wait(0.5);
        window.Quit();
    }
    auto read = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    std::string analyticsBefore;
    {
        Harness window(HarnessOptions{.profile = profile});
        ASSERT_TRUE(window.Start("Level11")) << window.StartFailure();
        // The scarf moved before the recording starts: the recording starts the level over.
        ASSERT_TRUE(window.Drag("CanvasLevel/Puzzle/Scarf", "CanvasLevel/Puzzle/HairDryer", 0.3));
        settingsBefore = read(profile / "settings.json");
        analyticsBefore = read(profile / "analytics.jsonl");
        Recording recording(window.Session(), scratch, file, Recording::Start::Scene);
        WindowFeed feed(window);
        feed.Press(MiddleOf(window, "CanvasLevel/Puzzle/Scarf"));
        feed.MoveTo({565, 995}, 30);
        feed.Release();
        feed.Wait(3.2);
        std::string problem;
        ASSERT_TRUE(recording.Stop(problem)) << problem;
        feed.Wait(0.5);
        window.Quit();
    }
    EXPECT_EQ(read(profile / "settings.json"), settingsBefore);
    EXPECT_EQ(read(profile / "analytics.jsonl"), analyticsBefore);
    std::set<std::string> files;
    for (auto& entry : fs::directory_iterator(folder.Path()))
        files.insert(entry.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string>{"profile", "solution.json"}));

    Harness replay;
    ASSERT_TRUE(replay.Start("Level11")) << replay.StartFailure();
    auto played = replay.Play(Script::FromFile(file));
    EXPECT_TRUE(played) << played.Message() << "\n" << read(file);
    EXPECT_TRUE(replay.Shown("CanvasMenu/LevelComplete"));
}

namespace {
// What reached the game in which frame of the replay's clock (frames of 1/60 s from the start):
// fingers going down and up, and the accelerometer's changes.
class Arrivals {
public:
    explicit Arrivals(World& world)
        : world_(world)
    {
        // A frame's hook sees the input the previous frame sampled, and that frame's clock.
        hook_ = world.AddFrameHook([this](double) {
            for (auto& action : world_.Input().FrameActions())
                if (action.kind != PointerAction::Kind::Move)
                    seen_.push_back(Tick() + (action.kind == PointerAction::Kind::Press ? " down" : " up"));
            Vector3 now = world_.Input().Acceleration();
            if (now.y != last_.y)
                seen_.push_back(Tick() + " tilt " + std::to_string(now.y));
            last_ = now;
            previous_ = world_.GameTime();
        });
    }
    const std::vector<std::string>& Seen() const { return seen_; }

private:
    std::string Tick() const { return std::to_string(std::lround(previous_ * 60)); }
    World& world_;
    FrameHook hook_;
    std::vector<std::string> seen_;
    Vector3 last_{0, -1, 0};
    double previous_ = 0;
};
}

TEST(Recorder, TheReplayDeliversEveryMoveInTheFrameItCameIn)
{
    auto play = [](WindowFeed& feed) {
        feed.Wait(0.5);
        feed.Press({100, 1500});
        feed.Wait(0.7);
        feed.Release();
        feed.Wait(0.4);
        feed.Panel(DevicePanel::Action::TiltForward);
        feed.Wait(0.1);
        feed.Panel(DevicePanel::Action::TiltForward);
        feed.Wait(0.3);
        feed.Press({980, 1500});
        feed.Wait(0.3);
        feed.Release();
        feed.Wait(0.2);
    };
    std::string script;
    std::vector<std::string> recorded;
    {
        Harness window;
        ASSERT_TRUE(window.Start("Level11")) << window.StartFailure();
        ScriptRecorder recorder(window.GetWorld());
        Arrivals arrivals(window.GetWorld());
        WindowFeed feed(window);
        play(feed);
        script = recorder.ScriptText();
        recorded = arrivals.Seen();
    }
    ASSERT_EQ(recorded.size(), 6u) << script;
    Harness replay;
    ASSERT_TRUE(replay.Start("Level11")) << replay.StartFailure();
    Arrivals arrivals(replay.GetWorld());
    auto played = replay.Play(Script::FromText(script, "recorded.json"));
    ASSERT_TRUE(played) << played.Message();
    replay.Frames(1);
    EXPECT_EQ(arrivals.Seen(), recorded) << script;
}

// A level maker who waits before stopping records the end of the level, not the wait.
TEST(Recorder, TheWaitAfterTheEndIsLeftOut)
{
    std::string script;
    {
        Harness window;
        ASSERT_TRUE(window.Start("Level11")) << window.StartFailure();
        ScriptRecorder recorder(window.GetWorld());
        WindowFeed feed(window);
        feed.Press(MiddleOf(window, "CanvasLevel/Puzzle/Scarf"));
        feed.MoveTo({565, 995}, 30);
        feed.Release();
        feed.Wait(20);
        script = recorder.ScriptText();
    }
    Harness replay;
    ASSERT_TRUE(replay.Start("Level11")) << replay.StartFailure();
    auto played = replay.Play(Script::FromText(script, "recorded.json"));
    ASSERT_TRUE(played) << played.Message() << "\n" << script;
    EXPECT_TRUE(replay.Shown("CanvasMenu/LevelComplete"));
    // The drag, the win's 0.7 and 2.5 seconds and the popup's opening, and a second to settle.
    EXPECT_LT(replay.GetWorld().GameTime(), 6.5) << script;
}

// With --edit open a saved file builds the scene again, its objects back at their
// start: the window starts the recording over, so the script holds what was played since.
TEST(Recorder, ALiveReloadStartsTheRecordingOver)
{
    TemporaryFolder folder("outwit-recording");
    fs::path file = folder.Path() / "solution.json";
    MemorySettings scratch;
    HarnessOptions editing;
    editing.edit = EditCheck::For({});
    Harness window(editing);
    ASSERT_TRUE(window.Start("Level11")) << window.StartFailure();
    Recording recording(window.Session(), scratch, file, Recording::Start::AsItIs);
    WindowFeed feed(window);
    feed.Press(MiddleOf(window, "CanvasLevel/Puzzle/HairDryer"));
    feed.MoveTo({540, 800}, 20);
    feed.Release();
    feed.Wait(1);
    ASSERT_TRUE(window.Do(R"({"reload": true})"));
    recording.StartOver();
    feed.Wait(0.3);
    feed.Press(MiddleOf(window, "CanvasLevel/Puzzle/Scarf"));
    feed.MoveTo({565, 995}, 30);
    feed.Release();
    feed.Wait(3.5);
    std::string problem;
    ASSERT_TRUE(recording.Stop(problem)) << problem;

    std::string script = recording.Recorder().ScriptText();
    EXPECT_EQ(script.find("HairDryer"), std::string::npos) << script;
    EXPECT_EQ(script.find("LoseAnimation"), std::string::npos) << script;
    Harness replay;
    ASSERT_TRUE(replay.Start("Level11")) << replay.StartFailure();
    auto played = replay.Play(Script::FromFile(file));
    EXPECT_TRUE(played) << played.Message() << "\n" << script;
    EXPECT_TRUE(replay.Shown("CanvasMenu/LevelComplete"));
}

// "Show me" plays the solution into the game's input and starts the level over: the script
// holds what the player played after it, not the replay.
TEST(Recorder, AShownSolutionIsNotRecorded)
{
    Harness window;
    ASSERT_TRUE(window.Start("Level11")) << window.StartFailure();
    ScriptRecorder recorder(window.GetWorld());
    WindowFeed feed(window);
    feed.Wait(0.2);
    SolutionReplay* replay = Replays::Find();
    ASSERT_TRUE(replay);
    ASSERT_TRUE(replay->Show(11));
    for (int frame = 0; frame < 1200 && replay->Showing(); ++frame)
        feed.Frame();
    ASSERT_FALSE(replay->Showing());
    feed.Wait(0.3);
    feed.Press(MiddleOf(window, "CanvasLevel/Puzzle/HairDryer"));
    feed.MoveTo({540, 800}, 20);
    feed.Release();
    feed.Wait(1);
    std::string script = recorder.ScriptText();
    EXPECT_EQ(script.find("Scarf"), std::string::npos) << script;
    EXPECT_EQ(script.find("WinAnimation"), std::string::npos) << script;
    EXPECT_NE(script.find(R"({"drag": {"from": "CanvasLevel/Puzzle/HairDryer")"), std::string::npos) << script;

    Harness again;
    ASSERT_TRUE(again.Start("Level11")) << again.StartFailure();
    auto played = again.Play(Script::FromText(script, "recorded.json"));
    EXPECT_TRUE(played) << played.Message() << "\n" << script;
}
