// "Show me": where its button shows, what a replay of a level's solution
// may and may not touch, and what the ghost finger draws while it plays.
// The table over every level (LevelReplayTests.cpp) proves each shipped
// solution plays through and leaves the profile as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "app/AnimationClips.h"
#include "app/Harness.h"
#include "app/window/Renderer.h"
#include "core/GlobalVariables.h"
#include "engine/FileSettings.h"
#include "engine/InputState.h"
#include "engine/MicrophoneSystem.h"
#include "level/LevelMenu.h"
#include "platform/Image.h"
#include "platform/Microphone.h"
#include "script/GhostFinger.h"
#include "script/Script.h"
#include "script/SolutionShow.h"

namespace {
class SolutionShowTest : public ::testing::Test {
protected:
    void Start(int level, int hints = 10)
    {
        DataErrors report;
        auto stored = FileSettings::Open(folder.Path() / FileSettings::fileName, &report);
        stored->SetInt("LastLevelUnclocked", level);
        stored->SetInt("HintAmount", hints);
        stored.reset();
        harness = std::make_unique<Harness>(HarnessOptions{.profile = folder.Path()});
        ASSERT_TRUE(harness->Start("Level" + std::to_string(level))) << harness->StartFailure();
        ASSERT_EQ(State().currentLevel, level);
        ASSERT_TRUE(harness->Frames(1));
    }

    std::string StoredBytes() const
    {
        std::ifstream file(folder.Path() / FileSettings::fileName, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }
    GlobalVariables& State() { return *harness->Find("GlobalVariables")->GetComponent<GlobalVariables>(); }
    LevelMenu& Menu() { return *harness->Find("CanvasMenu")->GetComponent<LevelMenu>(); }
    SolutionShow& Replay() { return *harness->Find("SolutionShow")->GetComponent<SolutionShow>(); }
    bool Active(const std::string& path) { return harness->At(path).ActiveInHierarchy(); }
    void Tap(const std::string& path)
    {
        auto tapped = harness->Tap(path);
        ASSERT_TRUE(tapped) << tapped.Message();
    }
    void BuyBothHints()
    {
        Tap("CanvasMenu/HeaderMenu/HintHolder");
        Tap("CanvasMenu/HintPanel/PopUp/CloseButton");
        Tap("CanvasMenu/HeaderMenu/HintHolder");
    }
    void Skip()
    {
        Tap("CanvasMenu/HeaderMenu/SkipButton");
        Tap("CanvasMenu/SkipQuestionPopUp/PopUp/ButtonYes");
        // The win moment's 2.5 seconds, then the popup.
        ASSERT_TRUE(harness->Wait(3.0));
        ASSERT_TRUE(harness->Shown("CanvasMenu/LevelSkipped"));
    }
    void FramesWhileShowing()
    {
        for (int frame = 0; frame < 60 * 60 && Replay().Showing(); ++frame)
            ASSERT_TRUE(harness->Frames(1));
        ASSERT_FALSE(Replay().Showing()) << "the replay did not end";
    }
    // Runs the replay until its solution plays the given step (a command name).
    void FramesUntilStep(const std::string& command)
    {
        for (int frame = 0; frame < 60 * 30 && Replay().Showing(); ++frame) {
            if (const ScriptStep* step = Replay().CurrentStep(); step && step->command == command)
                return;
            ASSERT_TRUE(harness->Frames(1));
        }
        FAIL() << "the replay never played \"" << command << "\"";
    }
    std::vector<std::string> Events(const std::string& name)
    {
        std::vector<std::string> found;
        for (auto& record : harness->TraceLog().OfKind("analytics"))
            if (record.text == name)
                found.push_back(record.detail);
        return found;
    }
    // What is drawn now with the picture of an overlay part ("Finger", "Badge"...), and where.
    std::vector<DrawItem> Drawn(const std::string& part)
    {
        AnimationClips clips(harness->Session().Resources());
        const PictureData* picture = harness->On<Image>("CanvasMenu/ShowMeOverlay/" + part).picture.Data();
        std::vector<DrawItem> found;
        for (auto& item : CollectDrawItems(harness->GetWorld(), clips))
            if (item.picture.get() == picture && item.color.a > 0)
                found.push_back(item);
        return found;
    }

    // The fingertips drawn now: both fingers share one picture.
    std::vector<DrawItem> DrawnFingers() { return Drawn("Finger"); }

    TemporaryFolder folder{"outwit-showme"};
    std::unique_ptr<Harness> harness;
};

// --- the button -------------------------------------------------------------

struct ButtonCase {
    std::string name;
    std::string solutions;  // the replay's solutions folder
    bool afterSkip;         // else in the hint panel
    int hintsBought;
    bool shown;
};

class ShowMeButtonTest
    : public SolutionShowTest
    , public ::testing::WithParamInterface<ButtonCase> { };

TEST_P(ShowMeButtonTest, ShowsOnlyWhereTheLevelHasASolutionToShow)
{
    const ButtonCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start(3));
    Replay().solutionsFolder = c.solutions;
    // The button is looked at as the screen opens.
    ASSERT_TRUE(harness->GetWorld().LoadSceneNow("Level3"));
    ASSERT_TRUE(harness->Frames(1));
    const std::string button
        = c.afterSkip ? "CanvasMenu/LevelSkipped/PopUp/ShowMeButton" : "CanvasMenu/HintPanel/PopUp/ShowMeButton";
    if (c.afterSkip) {
        ASSERT_NO_FATAL_FAILURE(Skip());
    } else {
        Tap("CanvasMenu/HeaderMenu/HintHolder");
        if (c.hintsBought == 2) {
            Tap("CanvasMenu/HintPanel/PopUp/CloseButton");
            Tap("CanvasMenu/HeaderMenu/HintHolder");
        }
        ASSERT_TRUE(harness->Shown("CanvasMenu/HintPanel"));
    }
    EXPECT_EQ(Active(button), c.shown);
    if (!c.shown) {
        // A hidden button's operation does nothing either, and the level plays on.
        Menu().ShowMe();
        EXPECT_FALSE(Replay().Showing());
        EXPECT_TRUE(Events("solution_shown").empty());
        for (auto& record : harness->TraceLog().OfKind("error"))
            EXPECT_NE(record.text.find("cannot be shown"), std::string::npos) << record.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ShowMeButtonTest,
    ::testing::Values(ButtonCase{"AfterASkip", "Solutions", true, 0, true},
        ButtonCase{"WithBothHints", "Solutions", false, 2, true}, ButtonCase{"WithOneHint", "Solutions", false, 1, false},
        ButtonCase{"NoSolutionAfterASkip", "NoSuchFolder", true, 0, false},
        ButtonCase{"NoSolutionWithBothHints", "NoSuchFolder", false, 2, false},
        // A scene is no script: the solution is broken.
        ButtonCase{"BrokenSolutionAfterASkip", "Scenes", true, 0, false},
        ButtonCase{"BrokenSolutionWithBothHints", "Scenes", false, 2, false}),
    CaseName());

// The skip has moved the player on and paid for it; "Show me" plays the
// skipped level, and the player may then do it themselves.
TEST_F(SolutionShowTest, AfterASkipTheSkippedLevelIsShownAndStartsOverWithTheSkipKept)
{
    ASSERT_NO_FATAL_FAILURE(Start(11));
    ASSERT_NO_FATAL_FAILURE(Skip());
    ASSERT_EQ(State().lastLevelUnclocked, 12);
    const int hints = State().hintAmount;
    Tap("CanvasMenu/LevelSkipped/PopUp/ShowMeButton");
    ASSERT_TRUE(Replay().Showing());
    ASSERT_NO_FATAL_FAILURE(FramesWhileShowing());
    EXPECT_EQ(harness->GetWorld().ActiveSceneName(), "Level11");
    EXPECT_EQ(State().currentLevel, 11);
    EXPECT_EQ(State().lastLevelUnclocked, 12);
    EXPECT_EQ(State().hintAmount, hints);
    EXPECT_EQ(Events("solution_shown"), std::vector<std::string>{R"({"event":"solution_shown","level_id":11})"});
    EXPECT_TRUE(Events("level_skiped").size() == 1);
}

// The player's first tap stops the replay, and only stops it: the hint
// button under it spends nothing.
TEST_F(SolutionShowTest, ATapOnTheHintButtonDuringAReplayStopsItAndBuysNothing)
{
    ASSERT_NO_FATAL_FAILURE(Start(11));
    ASSERT_NO_FATAL_FAILURE(BuyBothHints());
    const int hints = State().hintAmount;
    Tap("CanvasMenu/HintPanel/PopUp/ShowMeButton");
    ASSERT_TRUE(harness->Frames(10));
    ASSERT_TRUE(Replay().Showing());
    Tap("CanvasMenu/HeaderMenu/HintHolder");
    ASSERT_NO_FATAL_FAILURE(FramesWhileShowing());
    ASSERT_TRUE(harness->Frames(2));
    EXPECT_EQ(State().hintAmount, hints);
    EXPECT_FALSE(harness->Shown("CanvasMenu/HintPanel"));
    EXPECT_FALSE(harness->Shown("CanvasMenu/WatchVideoHintPopUp"));
}

// A wrong move while a solution is shown plays its reaction and sound, but
// the phone does not vibrate and nothing is stored.
TEST_F(SolutionShowTest, AWrongMoveDuringAReplayPlaysButNeitherVibratesNorSaves)
{
    ASSERT_NO_FATAL_FAILURE(Start(11));
    ASSERT_TRUE(Replay().Show(11));
    const std::string stored = StoredBytes();
    ASSERT_TRUE(harness->Frames(3));
    ASSERT_TRUE(Replay().Showing());
    State().livesAmount = 0;
    Menu().WrongMove();
    ASSERT_TRUE(harness->Frames(60));
    EXPECT_EQ(harness->GetWorld().Device().vibrations, 0);
    int lost = 0;
    for (auto& record : harness->TraceLog().OfKind("sound"))
        lost += record.text == "Sounds/lose";
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(StoredBytes(), stored);
    ASSERT_NO_FATAL_FAILURE(FramesWhileShowing());
    EXPECT_EQ(State().livesAmount, 0) << "the lives of the player are the test's; the replay stored none of its own";
    EXPECT_EQ(StoredBytes(), stored);
}

// A replay sends no level event of its own: one "solution_shown", then the
// level's fresh start for the player is a level_begin like any start of it,
// once, however the replay ended.
struct ReplayEndCase {
    std::string name;
    double stopAfter;  // seconds of the replay before the player's tap; below 0 none
};

class ReplayEventsTest
    : public SolutionShowTest
    , public ::testing::WithParamInterface<ReplayEndCase> { };

TEST_P(ReplayEventsTest, AReplaySendsItsOneEventAndTheFreshStartOneLevelBegin)
{
    ASSERT_NO_FATAL_FAILURE(Start(11));
    harness->GetWorld().TraceLog().Clear();
    ASSERT_TRUE(Replay().Show(11));
    if (GetParam().stopAfter >= 0) {
        if (GetParam().stopAfter > 0) {
            ASSERT_TRUE(harness->Wait(GetParam().stopAfter));
        }
        ASSERT_TRUE(Replay().Showing());
        ASSERT_TRUE(harness->Tap(Vector2{540, 1500}));
    }
    ASSERT_NO_FATAL_FAILURE(FramesWhileShowing());
    ASSERT_TRUE(harness->Frames(3));
    std::vector<std::string> events;
    for (auto& record : harness->TraceLog().OfKind("analytics"))
        events.push_back(record.detail);
    EXPECT_EQ(events,
        (std::vector<std::string>{R"({"event":"solution_shown","level_id":11})", R"({"event":"level_begin","level_id":11})"}));
    EXPECT_EQ(harness->GetWorld().ActiveSceneName(), "Level11");
}

INSTANTIATE_TEST_SUITE_P(Ends, ReplayEventsTest,
    ::testing::Values(ReplayEndCase{"PlayedToTheEnd", -1}, ReplayEndCase{"StoppedAtOnce", 0},
        ReplayEndCase{"StoppedInTheLeadIn", 0.2}, ReplayEndCase{"StoppedMidDrag", 0.7}),
    CaseName());

// --- the device --------------------------------------------------------------

struct DeviceCase {
    std::string name;
    int level;
    // True once the replay's own device state shows, unlike the player's.
    std::function<bool(World&)> simulated;
};

class ReplayDeviceTest
    : public SolutionShowTest
    , public ::testing::WithParamInterface<DeviceCase> { };

// The clock, the battery, the sensors and the microphone are the replay's
// own while it plays; after it the player's phone is as they left it.
TEST_P(ReplayDeviceTest, DeviceStepsAreSimulatedAndThePlayersPhoneIsGivenBack)
{
    ASSERT_NO_FATAL_FAILURE(Start(GetParam().level));
    World& world = harness->GetWorld();
    world.Device().batteryLevel = 0.31f;
    world.Device().clockOffsetSeconds = 5000;
    world.Input().SetAcceleration({0.3f, -0.8f, 0.2f});
    world.Input().SetOrientation(DeviceOrientation::LandscapeLeft);
    world.Microphone().SetSimulatedLevel(0.15f);

    ASSERT_TRUE(Replay().Show(GetParam().level));
    bool simulated = false;
    for (int frame = 0; frame < 60 * 60 && Replay().Showing(); ++frame) {
        ASSERT_TRUE(harness->Frames(1));
        simulated = simulated || GetParam().simulated(world);
    }
    ASSERT_FALSE(Replay().Showing());
    EXPECT_TRUE(simulated) << "the replay never played its device step";

    EXPECT_FLOAT_EQ(world.Device().batteryLevel, 0.31f);
    EXPECT_EQ(world.Device().clockOffsetSeconds, 5000);
    EXPECT_FALSE(world.Device().fixedTime);
    EXPECT_FLOAT_EQ(world.Input().Acceleration().x, 0.3f);
    EXPECT_FLOAT_EQ(world.Input().Acceleration().y, -0.8f);
    EXPECT_EQ(world.Input().Orientation(), DeviceOrientation::LandscapeLeft);
    EXPECT_FLOAT_EQ(world.Microphone().SimulatedLevel(), 0.15f);
    EXPECT_FALSE(world.IsInBackground());
    EXPECT_EQ(world.Device().vibrations, 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, ReplayDeviceTest,
    ::testing::Values(DeviceCase{"Shake", 19, [](World& world) { return world.Input().Acceleration().x > 1; }},
        DeviceCase{"Clock", 25, [](World& world) { return world.Device().fixedTime; }},
        DeviceCase{"Battery", 26, [](World& world) { return world.Device().batteryLevel != 0.31f; }},
        DeviceCase{"Blow", 23, [](World& world) { return world.Microphone().SimulatedLevel() > 0.5f; }},
        DeviceCase{"LeaveTheApp", 21, [](World& world) { return world.IsInBackground(); }}),
    CaseName());

// A blow level asks the player for the microphone when it starts; the same
// level started by a replay asks nothing and needs nothing: its blows are
// simulated, the candles go out and the level is won on screen, and the
// player's answer stays theirs.
struct BlowCase {
    std::string name;
    int level;
    DeviceState::PermissionAnswer answer;
};

class BlowReplayTest
    : public SolutionShowTest
    , public ::testing::WithParamInterface<BlowCase> { };

TEST_P(BlowReplayTest, AReplayOfABlowLevelShowsTheTrickWithoutAskingForTheMicrophone)
{
    ASSERT_NO_FATAL_FAILURE(Start(GetParam().level));
    DeviceState& device = harness->GetWorld().Device();
    device.grantedPermissions.clear();
    device.permissionAnswer = GetParam().answer;
    device.requestedPermissions.clear();
    harness->GetWorld().TraceLog().Clear();
    ASSERT_TRUE(Replay().Show(GetParam().level));
    ASSERT_NO_FATAL_FAILURE(FramesWhileShowing());
    int won = 0;
    for (auto& record : harness->TraceLog().OfKind("sound"))
        won += record.text == "Sounds/win";
    EXPECT_EQ(won, 1) << "the replay's blows were not heard";
    EXPECT_TRUE(device.requestedPermissions.empty());
    EXPECT_TRUE(device.grantedPermissions.empty());
    // The fresh start after the replay is the player's, and that one asks;
    // nothing of the replay's recording is left to hear.
    ASSERT_TRUE(harness->Frames(1));
    EXPECT_EQ(device.requestedPermissions, std::vector<std::string>{Microphone::recordAudioPermission});
    EXPECT_FALSE(harness->GetWorld().Microphone().IsRecording(""));
    EXPECT_FALSE(harness->GetWorld().Microphone().SimulatedOnly());
}

INSTANTIATE_TEST_SUITE_P(Levels, BlowReplayTest,
    ::testing::Values(BlowCase{"CandlesNotAskedYet", 23, DeviceState::PermissionAnswer::AskThePlayer},
        BlowCase{"CandlesRefused", 23, DeviceState::PermissionAnswer::Refuse},
        BlowCase{"PinwheelNotAskedYet", 54, DeviceState::PermissionAnswer::AskThePlayer},
        BlowCase{"PinwheelRefused", 54, DeviceState::PermissionAnswer::Refuse}),
    CaseName());

// With the microphone allowed, the replay still hears only its own blows:
// what the room says meanwhile reaches no candle.
TEST_F(SolutionShowTest, AReplayHearsItsOwnBlowsAndNotTheRoom)
{
    ASSERT_NO_FATAL_FAILURE(Start(23));
    MicrophoneSystem& microphone = harness->GetWorld().Microphone();
    ASSERT_TRUE(Replay().Show(23));
    ASSERT_TRUE(harness->Frames(3));
    ASSERT_TRUE(microphone.IsRecording(""));
    // A loud room through a real capture device, through the lead-in.
    microphone.SetRealCapture(true);
    const std::vector<float> loud(2048, 0.9f);
    for (int frame = 0; frame < 15; ++frame) {
        microphone.Feed(loud.data(), loud.size());
        ASSERT_TRUE(harness->Frames(1));
    }
    EXPECT_TRUE(harness->At("CanvasLevel/Puzzle/Flame1").ActiveSelf()) << "a candle went out before the replay blew";
    ASSERT_NO_FATAL_FAILURE(FramesWhileShowing());
    int won = 0;
    for (auto& record : harness->TraceLog().OfKind("sound"))
        won += record.text == "Sounds/win";
    EXPECT_EQ(won, 1) << "the replay's own blows were not heard past the real capture";
}

// --- the ghost finger --------------------------------------------------------

struct BadgeCase {
    std::string name;
    std::string step;
    std::string badge;
};

class BadgeTest : public ::testing::TestWithParam<BadgeCase> { };

TEST_P(BadgeTest, AMoveWithoutAFingerHasItsPicture)
{
    Script script = Script::FromStep(GetParam().step, "badge.json");
    ASSERT_TRUE(script.IsValid()) << script.Errors().front().Describe();
    ASSERT_EQ(script.Steps().size(), 1u);
    EXPECT_EQ(GhostFinger::BadgeFor(script.Steps().front()), GetParam().badge);
}

INSTANTIATE_TEST_SUITE_P(Steps, BadgeTest,
    ::testing::Values(BadgeCase{"Shaken", R"({"accelerometer": [4, -1, 0]})", "shake"},
        BadgeCase{"Tilted", R"({"accelerometer": [0, 0.5, -0.6]})", "turn"},
        BadgeCase{"BackAtRest", R"({"accelerometer": [0, -1, 0]})", ""},
        BadgeCase{"Turned", R"({"orientation": "LandscapeLeft"})", "turn"},
        BadgeCase{"TurnedBack", R"({"orientation": "Portrait"})", ""}, BadgeCase{"Blown", R"({"microphone": 0.8})", "microphone"},
        BadgeCase{"Silent", R"({"microphone": 0})", ""}, BadgeCase{"Left", R"({"pause": true})", "leave"},
        BadgeCase{"Walked", R"({"walk": 3})", "walk"}, BadgeCase{"Typed", R"({"type": "731"})", "keyboard"},
        BadgeCase{"Erased", R"({"backspace": 2})", "keyboard"},
        BadgeCase{"Clock", R"({"clock": {"at": "2026-12-23 09:05"}})", "clock"},
        BadgeCase{"Battery", R"({"battery": 0.1})", "battery"}, BadgeCase{"Tap", R"({"tap": [10, 10]})", ""},
        BadgeCase{"Drag", R"({"drag": {"from": [0, 0], "to": [10, 10]}})", ""}),
    CaseName());

// A badge holds while its move lasts and for its minimum at least; the next
// one waits its turn, so the player sees each.
struct BadgeTimingCase {
    std::string name;
    std::vector<std::pair<double, std::string>> steps;  // seconds, step
    std::vector<std::pair<double, std::string>> seen;   // seconds, badge ("" none)
};

class BadgeTimingTest
    : public SolutionShowTest
    , public ::testing::WithParamInterface<BadgeTimingCase> { };

TEST_P(BadgeTimingTest, EachBadgeIsSeenForItsMoveAndItsMinimum)
{
    ASSERT_NO_FATAL_FAILURE(Start(19));
    GhostFinger ghost(harness->At("CanvasMenu/ShowMeOverlay"));
    const SceneObject& badge = harness->At("CanvasMenu/ShowMeOverlay/Badge");
    auto shown = [&]() -> std::string {
        if (!badge.ActiveSelf())
            return "";
        const PictureData* picture = harness->On<Image>("CanvasMenu/ShowMeOverlay/Badge").picture.Data();
        for (const char* name : {"shake", "turn", "microphone", "leave", "walk", "keyboard", "clock", "battery"})
            if (picture == harness->Session().Resources().LoadPicture(std::string("Pictures/ShowMe/") + name).Data())
                return name;
        return "?";
    };
    std::vector<Script> steps;
    for (auto& [at, text] : GetParam().steps) {
        steps.push_back(Script::FromStep(text, "badge.json"));
        ASSERT_TRUE(steps.back().IsValid()) << text;
    }
    std::size_t next = 0;
    std::size_t check = 0;
    const double frame = 1.0 / 60;
    for (int n = 0; check < GetParam().seen.size(); ++n) {
        double now = n * frame;
        for (; next < steps.size() && GetParam().steps[next].first <= now + 1e-9; ++next)
            ghost.StepBegan(steps[next].Steps().front(), now);
        if (next == steps.size())
            ghost.StepsEnded(now);
        ghost.Show(harness->GetWorld().Input(), now);
        for (; check < GetParam().seen.size() && GetParam().seen[check].first <= now + 1e-9; ++check)
            EXPECT_EQ(shown(), GetParam().seen[check].second) << "at " << GetParam().seen[check].first << " s";
    }
}

const std::string shake = R"({"accelerometer": [4, -1, 0]})";
const std::string swingBack = R"({"accelerometer": [-4, -1, 0]})";
const std::string atRest = R"({"accelerometer": [0, -1, 0]})";
const std::string tilt = R"({"accelerometer": [0, 0.5, -0.6]})";

INSTANTIATE_TEST_SUITE_P(Moves, BadgeTimingTest,
    ::testing::Values(BadgeTimingCase{"AShakeBeforeATiltTwoFramesLater",
                          {{0, shake}, {0.017, swingBack}, {0.033, atRest}, {0.05, tilt}, {0.25, atRest}},
                          {{0.5, "shake"}, {1.1, "shake"}, {1.6, "turn"}, {2.6, "turn"}, {3.5, ""}}},
        BadgeTimingCase{"AShakeEndsAtRestWithoutATurn", {{0, shake}, {0.017, atRest}}, {{0.8, "shake"}, {2.0, ""}}},
        BadgeTimingCase{"ALongBlowHoldsItsBadge", {{0, R"({"microphone": 0.8})"}, {3.0, R"({"microphone": 0})"}},
            {{2.5, "microphone"}, {3.1, "microphone"}, {3.6, ""}}},
        BadgeTimingCase{"AwayFromTheAppUntilTheReturnThenAWalk",
            {{0, R"({"pause": true})"}, {0, R"({"focus": false})"}, {4.0, R"({"resume": true})"}, {4.0, R"({"focus": true})"},
                {4.0, R"({"walk": 4})"}},
            {{3.9, "leave"}, {4.1, "leave"}, {4.5, "walk"}, {5.4, "walk"}, {6.0, ""}}},
        BadgeTimingCase{"AClockSetBeforeATapAndTyping",
            {{0, R"({"clock": {"at": "2026-12-23 09:05"}})"}, {0.05, R"({"tap": [10, 10]})"}, {0.2, R"({"type": "0905"})"}},
            {{1.0, "clock"}, {1.7, "keyboard"}, {3.5, ""}}},
        BadgeTimingCase{"TwoShakesApartPopTheBadgeTwice", {{0, shake}, {0.017, atRest}, {1.0, shake}, {1.017, atRest}},
            {{1.4, "shake"}, {2.1, "shake"}, {2.7, ""}}}),
    CaseName());

// Over a whole replay: the badges of the shipped solution come in its order,
// each on screen for the minimum at least, before the level starts over.
struct ReplayBadgesCase {
    std::string name;
    int level;
    std::vector<std::string> badges;
};

class ReplayBadgesTest
    : public SolutionShowTest
    , public ::testing::WithParamInterface<ReplayBadgesCase> { };

TEST_P(ReplayBadgesTest, EveryBadgeOfTheSolutionIsSeenBeforeTheLevelStartsOver)
{
    ASSERT_NO_FATAL_FAILURE(Start(GetParam().level));
    ASSERT_TRUE(Replay().Show(GetParam().level));
    std::vector<std::pair<std::string, double>> seen;  // picture, seconds on screen
    World& world = harness->GetWorld();
    for (int frame = 0; frame < 60 * 60 && Replay().Showing(); ++frame) {
        double before = world.RealTime();
        ASSERT_TRUE(harness->Frames(1));
        if (!Replay().Showing())
            break;
        auto drawn = Drawn("Badge");
        if (drawn.empty())
            continue;
        ASSERT_EQ(drawn.size(), 1u);
        const std::string& picture = harness->On<Image>("CanvasMenu/ShowMeOverlay/Badge").picture.Name();
        if (seen.empty() || seen.back().first != picture)
            seen.push_back({picture, 0});
        seen.back().second += world.RealTime() - before;
    }
    ASSERT_FALSE(Replay().Showing());
    std::vector<std::string> pictures;
    for (auto& [picture, seconds] : seen)
        pictures.push_back(picture);
    std::vector<std::string> wanted;
    for (auto& badge : GetParam().badges)
        wanted.push_back("Pictures/ShowMe/" + badge);
    ASSERT_EQ(pictures, wanted);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_GE(seen[i].second, GhostFinger::badgeMinimumSeconds - 0.05)
            << "badge " << i << " (" << GetParam().badges[i] << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ReplayBadgesTest,
    ::testing::Values(ReplayBadgesCase{"ShakeThenTilt", 19, {"shake", "turn"}},
        ReplayBadgesCase{"UpsideDownAndBack", 20, {"turn"}}, ReplayBadgesCase{"AwayThenAWalk", 21, {"leave", "walk"}},
        ReplayBadgesCase{"ClockThenTyping", 25, {"clock", "keyboard"}}),
    CaseName());

// Mid-drag the fingertip is drawn where the dragged finger is, with its trail
// behind; a pinch shows two fingertips; a shake shows the shaken phone.
TEST_F(SolutionShowTest, MidDragTheFingertipAndItsTrailAreDrawnWhereTheFingerIs)
{
    ASSERT_NO_FATAL_FAILURE(Start(11));
    ASSERT_TRUE(Replay().Show(11));
    ASSERT_NO_FATAL_FAILURE(FramesUntilStep("drag"));
    ASSERT_TRUE(harness->Frames(15));
    const InputState& input = harness->GetWorld().Input();
    ASSERT_TRUE(input.FingerHeld(0));
    auto fingers = DrawnFingers();
    ASSERT_EQ(fingers.size(), 1u) << "one finger drags";
    Vector2 at = input.FingerPosition(0);
    EXPECT_LT(std::hypot(fingers[0].centre.x - at.x, fingers[0].centre.y - at.y), fingers[0].size.y)
        << "the fingertip is drawn away from the finger";
    AnimationClips clips(harness->Session().Resources());
    const PictureData* dot = harness->On<Image>("CanvasMenu/ShowMeOverlay/Trail/Dot0").picture.Data();
    auto items = CollectDrawItems(harness->GetWorld(), clips);
    EXPECT_GE(
        std::count_if(items.begin(), items.end(), [&](auto& item) { return item.picture.get() == dot && item.color.a > 0; }), 3);
}

TEST_F(SolutionShowTest, APinchShowsTwoFingertips)
{
    ASSERT_NO_FATAL_FAILURE(Start(28));
    ASSERT_TRUE(Replay().Show(28));
    ASSERT_NO_FATAL_FAILURE(FramesUntilStep("pinch"));
    ASSERT_TRUE(harness->Frames(10));
    EXPECT_TRUE(harness->GetWorld().Input().FingerHeld(1));
    EXPECT_EQ(DrawnFingers().size(), 2u);
}

TEST_F(SolutionShowTest, AShakeShowsTheShakenPhoneAndNoFinger)
{
    ASSERT_NO_FATAL_FAILURE(Start(19));
    ASSERT_TRUE(Replay().Show(19));
    // The shake is a device step between frames: the badge shows the moment after it.
    for (int frame = 0; frame < 120 && Replay().Showing() && Drawn("Badge").empty(); ++frame)
        ASSERT_TRUE(harness->Frames(1));
    auto badges = Drawn("Badge");
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_EQ(badges[0].picture.get(), harness->Session().Resources().LoadPicture("Pictures/ShowMe/shake").Data());
    EXPECT_TRUE(DrawnFingers().empty());
}
}
