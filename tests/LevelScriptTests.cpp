// The level scripts that count or combine sub-goals, driven by name through
// the component registry as scene data drives them: which call raises what.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "app/GameTypes.h"
#include "app/Harness.h"
#include "animation/Mover.h"
#include "levels/CountingScripts.h"
#include "levels/Level13.h"
#include "levels/Level150.h"
#include "levels/Level161.h"
#include "levels/Level193.h"
#include "levels/Level209.h"
#include "levels/Level214.h"
#include "levels/Level241.h"
#include "levels/TriggerScripts.h"
#include "levels/TwoConditionScripts.h"
#include "platform/Collider2D.h"
#include "platform/ComponentTypes.h"

using namespace AnswerDetection::CustomLevels;

namespace {
// A script made from its registered type, with every event recorded by name
// in the order raised, and its operations callable by name.
struct ScriptUnderTest {
    // An unregistered name leaves type and component null instead of failing here, so tests assert
    // on type before they go on. The object created for the script carries the script's name.
    ScriptUnderTest(TestWorld& test, const ComponentTypes& types, const std::string& name)
    {
        type = types.Find(name);
        if (!type)
            return;
        component = &type->create(test.world.CreateObject(name));
        // Each listener holds this object's address, so a ScriptUnderTest must stay where it was
        // built: a copy or a moved one would leave the events arriving in the old object's list.
        for (const EventInfo& event : type->events)
            event.addListener(*component, [this, eventName = event.name](const CallArgument&) { raised.push_back(eventName); });
    }
    // Runs the operation; returns what it raised.
    std::vector<std::string> Call(const std::string& operation, CallArgument argument = {})
    {
        // Emptied first, so the returned list holds just what this call raised, in order. An event
        // raised between two calls is dropped here.
        raised.clear();
        // An unknown type ends in the same reported failure as an unknown operation, rather than
        // in a null dereference.
        const OperationInfo* found = type ? type->FindOperation(operation) : nullptr;
        if (!found) {
            ADD_FAILURE() << "no operation " << operation;
            return {};
        }
        found->call(*component, argument);
        return raised;
    }

    const ComponentType* type = nullptr;
    // Points into the test world, so it must not be used once that world has been cleared.
    Component* component = nullptr;
    std::vector<std::string> raised;
};

// The kind and the member that is filled have to agree. Operations without a parameter get the
// default argument of Call instead.
CallArgument Bool(bool value)
{
    CallArgument argument;
    argument.kind = CallArgument::Kind::Bool;
    argument.boolean = value;
    return argument;
}

// A null object is still an argument of kind Object, which is how a drop on nothing is passed to
// Level214.
CallArgument Object(SceneObject* object)
{
    CallArgument argument;
    argument.kind = CallArgument::Kind::Object;
    argument.object = object;
    return argument;
}

using Raised = std::vector<std::string>;

// The level menu waits 2.5 seconds before it shows the completed popup.
constexpr int framesOfWinWait = 150;

// Each test gets its own registry and world, so neither objects nor logged errors carry over from
// one test to another.
struct LevelScriptTest : ::testing::Test {
    LevelScriptTest() { RegisterAllComponents(types); }
    // The body of a destructor runs before the members are destroyed, so the scene objects go
    // while the registry and the test world are both still whole.
    ~LevelScriptTest() override { test.world.Clear(); }
    // The returned object is built directly in the caller's variable, with no copy or move, which
    // keeps the address held by its listeners valid.
    ScriptUnderTest Script(const std::string& name) { return ScriptUnderTest(test, types, name); }
    bool LoggedError(const std::string& fragment) const { return test.LoggedError(fragment); }

    ComponentTypes types;
    TestWorld test;
};
}

// Every script is called three times more than its limit. With a limit of 3, calls 1 to 6 are made
// and only call 3 may raise: a script that compared with "at least" would fail on call 4.
TEST_F(LevelScriptTest, CountingScriptsRaiseOnceOnTheCallThatReachesTheLimit)
{
    struct Case {
        const char* script;
        const char* operation;
        const char* event;
        int limit;
        // Only the Level193 row sets this; the others rely on the default.
        bool slidesABulb = false;
    };
    const Case cases[] = {
        {"Level217", "NewBagDropped", "threeBagsDropped", 3},
        {"Level233", "NewItemPlaced", "allItemsPlaced", 3},
        {"Level243", "NewMonsterDisappeared", "allMonstersDisappeared", 4},
        {"Level260", "NewPuzzlePlaced", "allPuzzlesPlaced", 6},
        {"Level263", "NewItemPlaced", "allItemsPlaced", 4},
        {"Level276", "MonkeyEatBanana", "monkeyEatAllBananas", 2},
        {"Level193", "UserMadeNewSwap", "userSwappedFourTimes", 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ScriptUnderTest script = Script(c.script);
        ASSERT_NE(script.type, nullptr);
        // The names of the registered settings are compared as a whole list, so a limit that
        // became a setting would fail the test, as would any other added setting.
        std::vector<std::string> settings;
        for (const SettingInfo& setting : script.type->settings)
            settings.push_back(setting.name);
        EXPECT_EQ(settings, c.slidesABulb ? std::vector<std::string>{"lightBulb"} : std::vector<std::string>{})
            << "scene data cannot change the limit";
        Animation::Mover* mover = nullptr;
        if (c.slidesABulb) {
            // The bulb and its Mover are in place before the first frame runs. The test after this
            // one shows the other side: without them an error has been logged by the end of that
            // frame.
            SceneObject& bulb = test.Box("Bulb", {540, 1400});
            mover = &bulb.AddComponent<Animation::Mover>();
            mover->moveDirection = Animation::MoveDirection::Y;
            static_cast<Level193&>(*script.component).lightBulb = &bulb;
            test.Frames(1);
        }
        for (int call = 1; call <= c.limit + 3; ++call) {
            EXPECT_EQ(script.Call(c.operation), call == c.limit ? Raised{c.event} : Raised{}) << "call " << call;
            if (!mover)
                continue;
            // The slide is set up on the call that raises, and only then.
            EXPECT_EQ(mover->transitionTime, call == c.limit ? 4.0f : 0.0f) << "call " << call;
            EXPECT_EQ(mover->distanceToMove, call == c.limit ? -1000.0f : 0.0f) << "call " << call;
            // Both values go back to zero after every call, so a later call that set the slide up
            // again would be noticed instead of being hidden by the values left from the raising
            // call.
            mover->transitionTime = 0;
            mover->distanceToMove = 0;
        }
        if (mover) {
            test.Frames(30);
            EXPECT_EQ(mover->Object().Position().y, 1400) << "the scene starts the slide, not the script";
        }
        // Cleared while the recorder is still alive: its listeners point at it, and it goes out of
        // scope at the end of this pass.
        test.world.Clear();
    }
}

// Two ways to lack a usable bulb: none set at all, and one set that has no Mover. Both have to end
// in the same logged error.
TEST_F(LevelScriptTest, SwapsWithoutABulbToSlideRaiseNothingAndAreLogged)
{
    struct Case {
        const char* name;
        bool bulb;
    };
    const Case cases[] = {{"NoBulb", false}, {"BulbWithoutMover", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& swaps = test.world.CreateObject(c.name).AddComponent<Level193>();
        if (c.bulb)
            swaps.lightBulb = &test.Box("Bulb", {540, 1400});
        int raised = 0;
        swaps.userSwappedFourTimes.AddListener([&] { ++raised; });
        test.Frames(1);
        // The object's name is part of the expected text, so the error of one case cannot satisfy
        // the other.
        EXPECT_TRUE(LoggedError("at \"" + std::string(c.name) + "\": no lightBulb with a Mover set"));
        // Six swaps go past the fourth, the one that raises when the bulb is complete, so neither
        // reaching the limit nor passing it may raise here.
        for (int swap = 0; swap < 6; ++swap)
            swaps.UserMadeNewSwap();
        test.Frames(1);
        EXPECT_EQ(raised, 0);
        test.world.Clear();
    }
}

// Unlike the counting scripts, these keep their flags set and check them on every call. After
// first, first, second the event is raised, and each further call to either operation raises it
// again.
TEST_F(LevelScriptTest, TwoConditionScriptsRaiseOnceBothAreSetAndOnEveryCallAfter)
{
    struct Case {
        const char* script;
        const char* first;
        const char* second;
        const char* event;
    };
    // Each script appears with its two operations in both orders, since neither may depend on
    // being called first.
    const Case cases[] = {
        {"Level123", "SetPreviousBalloonTapped", "SetPreviousBalloonEnlarged", "allActionsCompleted"},
        {"Level123", "SetPreviousBalloonEnlarged", "SetPreviousBalloonTapped", "allActionsCompleted"},
        {"Level130", "SetCandleIsLit", "SetFlowerPetals", "tableIsReady"},
        {"Level130", "SetFlowerPetals", "SetCandleIsLit", "tableIsReady"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.script) + " " + c.first + " first");
        ScriptUnderTest script = Script(c.script);
        ASSERT_NE(script.type, nullptr);
        EXPECT_EQ(script.Call(c.first), Raised{});
        EXPECT_EQ(script.Call(c.first), Raised{}) << "the same half twice is still half";
        EXPECT_EQ(script.Call(c.second), Raised{c.event});
        EXPECT_EQ(script.Call(c.first), Raised{c.event});
        EXPECT_EQ(script.Call(c.second), Raised{c.event});
    }
}

TEST_F(LevelScriptTest, APresetFlagLeavesOneConditionToMeet)
{
    auto& script = test.world.CreateObject("Table").AddComponent<Level130>();
    // Set directly on the component before any call, so the single SetFlowerPetals call finds the
    // other half already met and raises at once.
    script.candleIsLit = true;
    int raised = 0;
    script.tableIsReady.AddListener([&] { ++raised; });
    script.SetFlowerPetals();
    EXPECT_EQ(raised, 1);
}

// The rotation is remembered while the light flips with each toggle, and the event is raised by
// any call that leaves both true. In "mirror, on, off, on" call 1 switches on and raises, call 2
// switches off and does not, and call 3 raises again.
TEST_F(LevelScriptTest, TheMirrorCountsOnlyWithTheLightSwitchedOn)
{
    struct Case {
        const char* name;
        std::vector<const char*> calls;
        // Positions in calls, counted from zero; {3} means that the fourth call raises.
        std::vector<int> raisingCalls;
    };
    const Case cases[] = {
        {"on, off, mirror, on", {"ToggleLight", "ToggleLight", "MirrorRotated", "ToggleLight"}, {3}},
        {"mirror, on", {"MirrorRotated", "ToggleLight"}, {1}},
        {"on, mirror twice", {"ToggleLight", "MirrorRotated", "MirrorRotated"}, {1, 2}},
        {"mirror, on, off, on", {"MirrorRotated", "ToggleLight", "ToggleLight", "ToggleLight"}, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptUnderTest script = Script("Level252");
        ASSERT_NE(script.type, nullptr);
        for (int i = 0; i < static_cast<int>(c.calls.size()); ++i) {
            const bool raises = std::find(c.raisingCalls.begin(), c.raisingCalls.end(), i) != c.raisingCalls.end();
            EXPECT_EQ(script.Call(c.calls[i]), raises ? Raised{"mirrorRotatedAndLightTurnedOn"} : Raised{}) << "call " << i;
        }
    }
}

// A release raises handReleased only if the hands have not touched yet. Once handsTouched has been
// raised, letting go of either hand raises nothing, as the third case shows.
TEST_F(LevelScriptTest, BothHandsMustBeHeldAtOnce)
{
    struct Step {
        const char* hand;
        bool pressed;
        const char* raises;  // nullptr: nothing
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"boy then girl", {{"ClickedOnBoyHand", true, nullptr}, {"ClickedOnGirlHand", true, "handsTouched"}}},
        {"boy pressed and let go", {{"ClickedOnBoyHand", true, nullptr}, {"ClickedOnBoyHand", false, "handReleased"}}},
        {"both held, then let go",
            {{"ClickedOnGirlHand", true, nullptr}, {"ClickedOnBoyHand", true, "handsTouched"},
                {"ClickedOnGirlHand", false, nullptr}, {"ClickedOnBoyHand", false, nullptr}}},
        {"one after the other, never together",
            {{"ClickedOnGirlHand", true, nullptr}, {"ClickedOnGirlHand", false, "handReleased"},
                {"ClickedOnBoyHand", true, nullptr}, {"ClickedOnBoyHand", false, "handReleased"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptUnderTest script = Script("Level241");
        ASSERT_NE(script.type, nullptr);
        for (const Step& step : c.steps)
            EXPECT_EQ(script.Call(step.hand, Bool(step.pressed)), step.raises ? Raised{step.raises} : Raised{})
                << step.hand << (step.pressed ? " pressed" : " released");
    }
}

TEST_F(LevelScriptTest, AHandHeldWhileTheOtherIsLetGoStaysHeld)
{
    auto& hands = test.world.CreateObject("Hands").AddComponent<Level241>();
    hands.ClickedOnBoyHand(true);
    hands.ClickedOnGirlHand(true);
    hands.ClickedOnGirlHand(false);
    // Without an argument the same name reads the hand's state; with a bool it sets it.
    EXPECT_TRUE(hands.ClickedOnBoyHand());
    EXPECT_TRUE(hands.ClickedOnGirlHand()) << "after both were held, a release changes nothing";
}

// The first tune raises nothing, and the third raises the same event as the second: the script
// does not start counting afresh after it has raised.
TEST_F(LevelScriptTest, TheFluteCountsFromTheSecondTune)
{
    ScriptUnderTest script = Script("Level209");
    ASSERT_NE(script.type, nullptr);
    const Raised expected[] = {{}, {"flutePlayedTwice"}, {"flutePlayedTwice"}};
    for (const Raised& raised : expected)
        EXPECT_EQ(script.Call("FluteFinishedPlaying"), raised);
    auto& flute = static_cast<Level209&>(*script.component);
    EXPECT_TRUE(flute.flutePlayedFirstTime);
    EXPECT_TRUE(flute.flutePlayedSecondTime);
}

// Completion is checked on every call, whatever was dropped. The fourth distinct area, areas[1],
// is filled at drop 6; drop 7 lands elsewhere and still raises, because all four flags stay set.
TEST_F(LevelScriptTest, ImagePartsCountOncePerAreaWhateverTheOrder)
{
    ScriptUnderTest script = Script("Level214");
    ASSERT_NE(script.type, nullptr);
    auto& images = static_cast<Level214&>(*script.component);
    SceneObject* areas[4];
    for (int i = 0; i < 4; ++i)
        areas[i] = &test.world.CreateObject("Area" + std::to_string(i));
    images.firstImageDropArea = areas[0];
    images.secondImageTopHalfDropArea = areas[1];
    images.secondImageBottomHalfDropArea = areas[2];
    images.thirdImageDropArea = areas[3];
    SceneObject& elsewhere = test.world.CreateObject("Elsewhere");
    // Before the set is complete, the list repeats an area, misses all areas and passes null; none
    // of these may stand in for an area that is still empty.
    SceneObject* drops[] = {areas[2], areas[2], &elsewhere, nullptr, areas[0], areas[3], areas[1], &elsewhere, areas[0]};
    const bool raises[] = {false, false, false, false, false, false, true, true, true};
    for (std::size_t i = 0; i < std::size(drops); ++i)
        EXPECT_EQ(script.Call("NewImagePartPlaced", Object(drops[i])), raises[i] ? Raised{"allImagesPlaced"} : Raised{})
            << "drop " << i;
}

TEST_F(LevelScriptTest, ImageAreasTheSceneLeftOutMatchNoDropAndAreLogged)
{
    auto& images = test.world.CreateObject("Board").AddComponent<Level214>();
    images.firstImageDropArea = &test.world.CreateObject("A");
    int raised = 0;
    images.allImagesPlaced.AddListener([&] { ++raised; });
    test.Frames(1);
    EXPECT_TRUE(LoggedError("at \"Board\": no thirdImageDropArea set"));
    // A null drop equals the areas that were left null, so a bare pointer comparison would mark
    // three parts as placed, and the next drop would then complete the board.
    images.NewImagePartPlaced(nullptr);
    images.NewImagePartPlaced(images.firstImageDropArea);
    EXPECT_FALSE(images.secondImageTopHalfPlaced || images.secondImageBottomHalfPlaced || images.thirdImagePlaced);
    EXPECT_EQ(raised, 0);
}

// All three oranges are set, so the completion check gets as far as it can in a world that has no
// level menu. It must end there without logging an error.
TEST_F(LevelScriptTest, OrangesWithoutALevelMenuFinishNothing)
{
    auto& oranges = test.world.CreateObject("Oranges").AddComponent<Level13>();
    oranges.OrangeOneSet();
    oranges.OrangeTwoSet();
    oranges.OrangeThreeSet();
    oranges.CheckIsCompleted();
    test.Frames(2);
    EXPECT_TRUE(test.world.TraceLog().OfKind("error").empty());
}

// The script is added to a running Level3 scene, whose menu provides the popup. The oranges are
// set in the order one, three, two, so the win cannot hang on the third one being last.
TEST(Level13Test, TheLevelIsWonOnlyWhenAllThreeOrangesAreSet)
{
    TemporaryFolder folder{"outwit-level13"};
    Harness harness(HarnessOptions{.profile = folder.Path()});
    ASSERT_TRUE(harness.Start("Level3")) << harness.StartFailure();
    harness.Frames(1);
    auto& oranges = harness.Find("CanvasLevel")->AddComponent<Level13>();
    const std::pair<void (Level13::*)(), bool> steps[]
        = {{&Level13::OrangeOneSet, false}, {&Level13::OrangeThreeSet, false}, {&Level13::OrangeTwoSet, true}};
    for (const auto& [set, wins] : steps) {
        (oranges.*set)();
        oranges.CheckIsCompleted();
        // One frame more than the wait, 151 in all, after each orange: a popup wrongly started by
        // one or two oranges would have time to appear and be caught.
        harness.Frames(framesOfWinWait + 1);
        EXPECT_EQ(harness.Shown("CanvasMenu/LevelComplete"), wins);
    }
}

// With a growth time of 1 second and frames of 0.25, the first wait starts two frames before the
// second. The first ends at quarter 4 and the second at quarter 6, so a second call neither
// restarts nor cancels the first. Sums of 0.25 are exact in binary, so rounding cannot shift an
// end by a frame.
TEST_F(LevelScriptTest, TheMonkeyGrowsForItsTimeAndEachWaitRunsOnItsOwn)
{
    auto& monkey = test.world.CreateObject("Monkey").AddComponent<Level150>();
    monkey.timeNeededForFullGrowth = 1;
    int grown = 0;
    monkey.monkeyHasFullGrown.AddListener([&] { ++grown; });
    test.Frames(1, 0.25);
    monkey.WaitForMonkeyFullGrowth();
    test.Frames(2, 0.25);
    monkey.WaitForMonkeyFullGrowth();
    const int expected[] = {0, 1, 1, 2, 2, 2};  // after each further quarter second
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        test.Frames(1, 0.25);
        // Two quarters have passed before the loop, hence the 3 in the label for the first index.
        EXPECT_EQ(grown, expected[i]) << "quarter " << i + 3;
    }
}

// A jump straight to 2.5 passes both sizes at once, yet the first frame raises only "mid" and the
// next one "full". Shrinking to 1.0 and growing to 3.0 raises nothing, because each size has
// already been reported.
TEST_F(LevelScriptTest, TheRobotRaisesEachSizeOnceAndOneAFrame)
{
    SceneObject& robot = test.world.CreateObject("Robot");
    auto& watch = test.world.CreateObject("Watch").AddComponent<Level161>();
    watch.robot = &robot;
    std::vector<std::string> raised;
    watch.robotGrewToMidSize.AddListener([&] { raised.push_back("mid"); });
    watch.robotGrewToFullSize.AddListener([&] { raised.push_back("full"); });
    struct Step {
        float scale;
        std::vector<std::string> raised;
    };
    const Step steps[] = {{1.2f, {}}, {2.5f, {"mid"}}, {2.5f, {"full"}}, {1.0f, {}}, {3.0f, {}}};
    for (const Step& step : steps) {
        robot.SetLocalScale({step.scale, step.scale, 1});
        raised.clear();
        test.Frames(1);
        EXPECT_EQ(raised, step.raised) << "scale " << step.scale;
    }
}

// Several frames run, so the missing robot has to be survived on each of them and not just when
// the script starts.
TEST_F(LevelScriptTest, ARobotTheSceneLeftOutIsLoggedAndRaisesNothing)
{
    auto& watch = test.world.CreateObject("Puzzle").AddComponent<Level161>();
    int raised = 0;
    watch.robotGrewToMidSize.AddListener([&] { ++raised; });
    test.Frames(3);
    EXPECT_TRUE(LoggedError("Level161 at \"Puzzle\": no robot set"));
    EXPECT_EQ(raised, 0);
}

// Both scripts sit on one object and share its trigger area. Level162 counts whatever enters,
// while Level165 counts only the object set as ballToCheck.
TEST_F(LevelScriptTest, FinishLinesReportEntriesOnTheirTriggerArea)
{
    SceneObject& line = test.Box("Line", {500, 500}, {200, 200});
    line.AddComponent<Collider2D>().isTrigger = true;
    auto& race = line.AddComponent<Level162>();
    auto& goal = line.AddComponent<Level165>();
    SceneObject& ball = test.Box("Ball", {100, 100}, {50, 50});
    ball.AddComponent<Collider2D>();
    SceneObject& car = test.Box("Car", {900, 900}, {50, 50});
    car.AddComponent<Collider2D>();
    goal.ballToCheck = &ball;
    int races = 0;
    int balls = 0;
    race.raceComplete.AddListener([&] { ++races; });
    goal.ballReachedDestination.AddListener([&] { ++balls; });
    // Frames run while the ball and the car are still away from the line, so the counts that
    // follow come from the moves alone.
    test.Frames(3);
    struct Move {
        SceneObject* object;
        Vector3 to;
        // Running totals after the move, not what the move itself adds.
        int races;
        int balls;
    };
    const Move moves[] = {
        {&car, {500, 500, 0}, 1, 0},   // the car crosses: a race, not the ball
        {&ball, {520, 480, 0}, 2, 1},  // the ball crosses too
        {&ball, {480, 520, 0}, 2, 1},  // moving inside is no new entry
        {&ball, {100, 100, 0}, 2, 1},  // leaving raises nothing
        {&ball, {500, 500, 0}, 3, 2},  // coming back is another entry
    };
    for (std::size_t i = 0; i < std::size(moves); ++i) {
        moves[i].object->SetPosition(moves[i].to);
        // The new position takes effect as the frames run, so the counts are read only after them.
        // The car stays on the line for the remaining moves and is not counted again.
        test.Frames(3);
        EXPECT_EQ(races, moves[i].races) << "move " << i;
        EXPECT_EQ(balls, moves[i].balls) << "move " << i;
    }
}

TEST_F(LevelScriptTest, ABallTheSceneLeftOutIsLoggedAndNothingCounts)
{
    SceneObject& goalLine = test.Box("Goal", {500, 500}, {200, 200});
    goalLine.AddComponent<Collider2D>().isTrigger = true;
    auto& goal = goalLine.AddComponent<Level165>();
    int balls = 0;
    goal.ballReachedDestination.AddListener([&] { ++balls; });
    SceneObject& ball = test.Box("Ball", {100, 100}, {50, 50});
    ball.AddComponent<Collider2D>();
    test.Frames(3);
    // The same move onto the line that counts in the test above; here the only difference that
    // matters is that ballToCheck was never set.
    ball.SetPosition({500, 500, 0});
    test.Frames(3);
    EXPECT_TRUE(LoggedError("at \"Goal\": no ballToCheck set"));
    EXPECT_EQ(balls, 0);
}
