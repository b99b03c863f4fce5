// The level scripts that change their scene as the player works: the state
// of the scene after each step of a level's solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "detection/BidirectionalDragDetection.h"
#include "levels/Level141.h"
#include "levels/Level160.h"
#include "levels/Level179.h"
#include "levels/Level59.h"
#include "levels/Level81.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"

using namespace AnswerDetection::CustomLevels;

namespace {
// Calls the handlers of level scripts directly and checks what each step leaves in the scene. A
// test creates objects in the fixture's world, wires them into the script's public fields,
// subscribes counters to its events and then makes the calls in the order of a player's moves.
// Tests that leave the fields unset run a frame and look for the logged errors, then check that
// the script still counts. CounterButtonTest does the wiring for Level160 in SetUp, so its tests
// start from a ready button and display.
struct SceneScriptTest : ::testing::Test {
    // A destructor body runs before the members are destroyed, so the world is emptied while the
    // rest of the TestWorld still stands.
    ~SceneScriptTest() override { test.world.Clear(); }
    SceneObject& Object(const std::string& name, bool active = true, SceneObject* parent = nullptr)
    {
        SceneObject& object = test.world.CreateObject(name, parent);
        object.SetActive(active);
        return object;
    }
    bool LoggedError(const std::string& fragment) const { return test.LoggedError(fragment); }
    TestWorld test;
};

// The second argument is null: the tests tell these pictures apart by name alone.
Picture Named(const std::string& name) { return Picture(name, nullptr); }
}

TEST_F(SceneScriptTest, SnowballsMergeIntoBiggerOnesAndTheSecondMergeIsTheBiggest)
{
    auto& script = Object("Snow").AddComponent<Level59>();
    SceneObject& leftSmall = Object("LeftSmall");
    SceneObject& middleSmall = Object("MiddleSmall");
    SceneObject& rightSmall = Object("RightSmall");
    SceneObject& leftBig = Object("LeftBig", false);
    SceneObject& middleBig = Object("MiddleBig", false);
    SceneObject& rightBig = Object("RightBig", false);
    script.leftSnowBall = &leftSmall;
    script.middleSnowBall = &middleSmall;
    script.rightSnowBall = &rightSmall;
    script.leftBigSnowBall = &leftBig;
    script.middleBigSnowBall = &middleBig;
    script.rightBigSnowBall = &rightBig;
    int biggest = 0;
    script.biggestSnowBallMade.AddListener([&] { ++biggest; });

    struct Step {
        SceneObject* drop;
        std::vector<bool> shown;  // left, middle, right small; left, middle, right big
        int biggest;
    };
    // Rows add up, as one script takes all three drops. Dropping the left ball hides it and shows
    // the left big one with no event; dropping the middle one does the same in its place and
    // raises the event, so the counter goes 0, 1 and stays at 1.
    const Step steps[] = {
        {&leftSmall, {false, true, true, true, false, false}, 0}, {&middleSmall, {false, false, true, true, true, false}, 1},
        {&rightSmall, {false, false, false, true, true, true}, 1},  // a third merge raises nothing
    };
    // Must keep the order of Step::shown, since both are read with the same index.
    SceneObject* balls[] = {&leftSmall, &middleSmall, &rightSmall, &leftBig, &middleBig, &rightBig};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        script.SnowBallCombined(steps[i].drop);
        for (std::size_t b = 0; b < std::size(balls); ++b)
            EXPECT_EQ(balls[b]->ActiveSelf(), steps[i].shown[b]) << "step " << i << ", " << balls[b]->Name();
        EXPECT_EQ(biggest, steps[i].biggest) << "step " << i;
    }
}

TEST_F(SceneScriptTest, ASnowballAreaItDoesNotKnowIsStillHiddenAndCounted)
{
    auto& script = Object("Snow").AddComponent<Level59>();
    SceneObject& stranger = Object("Stranger");
    int biggest = 0;
    script.biggestSnowBallMade.AddListener([&] { ++biggest; });
    // The script reports its unset fields during this frame, so the log can be read only after it.
    test.Frames(1);
    EXPECT_TRUE(LoggedError("at \"Snow\": no leftSnowBall set"));
    script.SnowBallCombined(&stranger);
    // The null drop counts as the second merge; with the stranger alone the event would not have
    // been raised and the counter below would be 0.
    script.SnowBallCombined(nullptr);
    EXPECT_FALSE(stranger.ActiveSelf());
    EXPECT_EQ(biggest, 1);
}

TEST_F(SceneScriptTest, AFedDogStopsTakingThePointerAndBothFedWinsEveryTime)
{
    auto& script = Object("Dogs").AddComponent<Level81>();
    // The boxes are 300 wide and 500 apart, so no point lies on both dogs and the pointer's place
    // alone tells which one is meant.
    SceneObject& leftDog = test.Box("LeftDog", {300, 800}, {300, 300});
    SceneObject& rightDog = test.Box("RightDog", {800, 800}, {300, 300});
    script.leftDog = &leftDog;
    script.rightDog = &rightDog;
    int won = 0;
    script.allCookiePartsGivenToDogs.AddListener([&] { ++won; });
    // The setters take no position, so the pointer has to be brought to its place before they are
    // called. Press and release each get a frame of their own.
    auto pointerAt = [&](Vector2 at) {
        test.world.Input().Press(0, at);
        test.Frames(1);
        test.world.Input().Release(0, at);
        test.Frames(1);
    };
    test.Frames(1);

    // The right dog's half is given with the pointer over nothing: no dog turns off.
    pointerAt({500, 1700});
    script.SetRightCookiePartGivenToDog();
    EXPECT_TRUE(leftDog.GetComponent<Image>()->catchesHits);
    EXPECT_TRUE(rightDog.GetComponent<Image>()->catchesHits);
    EXPECT_EQ(won, 0);

    // Over the left dog: the left one is fed, whichever setter the scene called.
    pointerAt({300, 800});
    script.SetLeftCookiePartGivenToDog();
    EXPECT_FALSE(leftDog.GetComponent<Image>()->catchesHits);
    EXPECT_TRUE(rightDog.GetComponent<Image>()->catchesHits);
    // The right half was given over empty space and still counts, so the left half completes the
    // pair.
    EXPECT_EQ(won, 1);

    pointerAt({800, 800});
    script.SetRightCookiePartGivenToDog();
    EXPECT_FALSE(rightDog.GetComponent<Image>()->catchesHits);
    // Both halves were already given, so this further call raises the event again: the script does
    // not stop after the first win.
    EXPECT_EQ(won, 2);
}

TEST_F(SceneScriptTest, TheShoalSwellsOnTheFirstTwoDropsWhereverTheyLand)
{
    auto& script = Object("Sea").AddComponent<Level141>();
    script.smallGroupOfFishes = Named("small");
    script.biggerGroupOfFishes = Named("bigger");
    script.biggestGroupOfFishes = Named("biggest");
    SceneObject& first = Object("AreaA");
    first.AddComponent<Image>().picture = Named("small");
    SceneObject& second = Object("AreaB");
    second.AddComponent<Image>().picture = Named("small");
    // Starts hidden as a child of the second area, so that the second drop has something to
    // reveal.
    SceneObject& bubbles = Object("Bubbles", false, &second);
    test.Frames(1);

    script.NewDropOccurred(&first);
    EXPECT_EQ(first.GetComponent<Image>()->picture.Name(), "bigger");
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(first.LocalScale(), (Vector3{0.9f, 0.9f, 0.9f}));
    script.NewDropOccurred(&second);
    // This is the first drop on AreaB but the second in all. A counter for each area would give
    // "bigger" here.
    EXPECT_EQ(second.GetComponent<Image>()->picture.Name(), "biggest");
    EXPECT_EQ(second.LocalScale(), (Vector3{1.03f, 1.03f, 1.03f}));
    EXPECT_TRUE(bubbles.ActiveSelf());
    EXPECT_EQ(first.GetComponent<Image>()->picture.Name(), "bigger") << "one counter for all areas";

    script.NewDropOccurred(&first);
    // By now two drops have been counted, so neither a known area nor a null one may change a
    // picture or a scale.
    script.NewDropOccurred(nullptr);
    EXPECT_EQ(first.GetComponent<Image>()->picture.Name(), "bigger") << "after the second drop nothing changes";
    EXPECT_EQ(first.LocalScale(), (Vector3{0.9f, 0.9f, 0.9f}));
}

namespace {
struct CounterButtonTest : SceneScriptTest {
    void SetUp() override
    {
        SceneObject& button = Object("Button");
        button.AddComponent<Image>();
        SceneObject& counter = Object("Counter");
        label = &counter.AddComponent<TextLabel>();
        script = &Object("Puzzle").AddComponent<Level160>();
        script->buttonToPress = &button;
        script->counterText = &counter;
        // Index 0 is the released picture and index 1 the pressed one: a press must show "down"
        // and a release "up".
        script->buttonImages = {Named("up"), Named("down")};
        script->userClickedButtonTenTimes.AddListener([this] { answers.push_back("ten"); });
        script->userNotClickedButtonTenTimes.AddListener([this] { answers.push_back("not ten"); });
        script->counterSkippedEight.AddListener([this] { ++skips; });
        // The wiring has to be finished before this frame; a script that still lacks its button or
        // its display by then logs errors, as the test without parts expects.
        test.Frames(1);
    }
    // Always whole pairs, so the button ends released. The display already changes on the press,
    // before the release.
    void Presses(int count)
    {
        for (int i = 0; i < count; ++i) {
            script->UserPressedButton();
            script->UserReleasedButton();
        }
    }
    // Both point at components in the base fixture's world and stay null until SetUp has run.
    Level160* script = nullptr;
    TextLabel* label = nullptr;
    // Keeps the order and the repeats, so comparing it with a one-entry list also rules out a
    // second answer.
    std::vector<std::string> answers;
    int skips = 0;
};

const Color white{1, 1, 1, 1};
const Color green{0, 1, 0, 1};
// Not the pure {1, 1, 0}: green is about 0.92 and blue about 0.016.
const Color yellow{1, 235 / 255.0f, 4 / 255.0f, 1};
const Color red{1, 0, 0, 1};
}

TEST_F(CounterButtonTest, TheDisplaySkipsEightAndItsColourFollowsTheCount)
{
    // One row for each press in turn. Up to the seventh the text equals the number of presses;
    // from the eighth it is one ahead, so press 8 shows "9" and press 11 shows "12". Yellow runs
    // from press 5 to 8, and red starts at press 9, where the text is "10".
    const struct {
        const char* text;
        Color color;
        int skipsSoFar;
    } shown[] = {{"1", green, 0}, {"2", green, 0}, {"3", green, 0}, {"4", green, 0}, {"5", yellow, 0}, {"6", yellow, 0},
        {"7", yellow, 0}, {"9", yellow, 1}, {"10", red, 1}, {"11", red, 1}, {"12", red, 1}};
    for (std::size_t press = 0; press < std::size(shown); ++press) {
        script->UserPressedButton();
        EXPECT_EQ(script->buttonToPressImage->picture.Name(), "down");
        EXPECT_EQ(label->text, shown[press].text) << "press " << press + 1;
        EXPECT_EQ(label->color, shown[press].color) << "press " << press + 1;
        EXPECT_EQ(skips, shown[press].skipsSoFar) << "press " << press + 1;
        script->UserReleasedButton();
        EXPECT_EQ(script->buttonToPressImage->picture.Name(), "up");
    }
}

TEST_F(CounterButtonTest, OnlyTenPressesSinceTheLastResetAreTheAnswer)
{
    // The count has to be exactly ten, not at least ten. It is presses that matter, not the text:
    // ten presses leave "11" on the display, and nine leave "10" but are the wrong answer.
    const struct {
        int presses;
        const char* answer;
    } cases[] = {{10, "ten"}, {9, "not ten"}, {11, "not ten"}, {0, "not ten"}};
    for (const auto& c : cases) {
        // One script serves all cases, so the reset has to bring count, text and colour back.
        // Without it the second case would stand at 19 presses.
        script->ResetCounter();
        EXPECT_EQ(label->text, "0");
        EXPECT_EQ(label->color, white);
        // Emptied after the reset and before the presses, so whatever is found later came from
        // this case.
        answers.clear();
        skips = 0;
        Presses(c.presses);
        script->CheckAnswer();
        EXPECT_EQ(answers, std::vector<std::string>{c.answer}) << c.presses << " presses";
        // The skip falls on the eighth press, so 9, 10 and 11 presses each give one and 0 gives
        // none.
        EXPECT_EQ(skips, c.presses >= 8 ? 1 : 0) << "the skip is announced on every count past it";
    }
}

TEST_F(SceneScriptTest, ACounterButtonWithoutItsPartsIsLoggedAndStillCounts)
{
    auto& script = Object("Puzzle").AddComponent<Level160>();
    int right = 0;
    script.userClickedButtonTenTimes.AddListener([&] { ++right; });
    test.Frames(1);
    EXPECT_TRUE(LoggedError("at \"Puzzle\": no buttonToPress with an Image set"));
    EXPECT_TRUE(LoggedError("at \"Puzzle\": no counterText with a TextLabel set"));
    for (int i = 0; i < 10; ++i) {
        script.UserPressedButton();
        script.UserReleasedButton();
    }
    // No sound is wired either; the call has to return without one.
    script.PlayButtonClicksSound();
    script.CheckAnswer();
    EXPECT_EQ(right, 1);
}

TEST_F(SceneScriptTest, AFilledValveSocketTakesNoOtherValve)
{
    auto& script = Object("Pipes").AddComponent<Level179>();
    std::vector<SceneObject*> sockets;
    std::vector<SceneObject*> seated;
    for (int i = 0; i < 3; ++i) {
        sockets.push_back(&Object("Socket" + std::to_string(i)));
        // The seated valve is a hidden child of the socket pushed just above, so the socket has to
        // be added first.
        seated.push_back(&Object("Valve", false, sockets.back()));
    }
    std::vector<BidirectionalDragDetection*> drags;
    for (int i = 0; i < 3; ++i) {
        SceneObject& valve = Object("Valve" + std::to_string(i));
        drags.push_back(&valve.AddComponent<BidirectionalDragDetection>());
        // Each drag holds its own copy of the list, so the script has to take a filled socket out
        // of all three.
        drags.back()->dropAreas = sockets;
        script.valvesToDrop.push_back(&valve);
    }
    int placed = 0;
    script.allValvesPlaced.AddListener([&] { ++placed; });

    // Not in index order, so a script that filled sockets by counting drops instead of by the one
    // it is given would fail at the first step.
    const int order[] = {1, 0, 2};
    for (int step = 0; step < 3; ++step) {
        script.NewValveDropped(sockets[order[step]]);
        EXPECT_TRUE(seated[order[step]]->ActiveSelf()) << "step " << step;
        for (auto* drag : drags) {
            EXPECT_EQ(std::count(drag->dropAreas.begin(), drag->dropAreas.end(), sockets[order[step]]), 0) << "step " << step;
            // Three sockets less the step + 1 filled so far: 2, 1 and then 0 remain. Together with
            // the count above, this shows that the filled socket went and no other did.
            EXPECT_EQ(drag->dropAreas.size(), static_cast<std::size_t>(2 - step)) << "step " << step;
        }
        EXPECT_EQ(placed, step == 2 ? 1 : 0) << "step " << step;
    }
}
