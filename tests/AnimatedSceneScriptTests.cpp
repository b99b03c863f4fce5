// The level scripts that drive their scene's animation components: cars sent
// back by a trigger, a pinwheel sped up by blows, delayed events at the start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "animation/Delayer.h"
#include "animation/Mover.h"
#include "animation/RotateAnimation.h"
#include "levels/Level102.h"
#include "levels/Level180.h"
#include "levels/Level97.h"
#include "platform/Collider2D.h"

using namespace AnswerDetection::CustomLevels;
using Animation::Delayer;
using Animation::MoveDirection;
using Animation::Mover;
using Animation::RotateAnimation;

namespace {
struct AnimatedScriptTest : ::testing::Test {
    ~AnimatedScriptTest() override { test.world.Clear(); }
    bool LoggedError(const std::string& fragment) const { return test.LoggedError(fragment); }
    TestWorld test;
};

// A car that drives up its lane, 900 pixels in the given time.
SceneObject& Car(TestWorld& test, const std::string& name, float x, float seconds)
{
    SceneObject& car = test.Box(name, {x, 300}, {80, 120});
    car.AddComponent<Collider2D>();
    auto& mover = car.AddComponent<Mover>();
    mover.moveDirection = MoveDirection::Y;
    mover.distanceToMove = 900;
    mover.transitionTime = seconds;
    return car;
}
}

TEST_F(AnimatedScriptTest, ACarReachingTheTriggerStartsItsWholeSlideAgainFromWhereItStood)
{
    // The trigger lies across the left and middle lanes only, from y 750 up.
    SceneObject& line = test.Box("Tunnel", {400, 800}, {500, 100});
    line.AddComponent<Collider2D>().isTrigger = true;
    auto& script = line.AddComponent<Level97>();
    SceneObject& left = Car(test, "Left", 250, 2);
    SceneObject& middle = Car(test, "Middle", 500, 3);
    SceneObject& right = Car(test, "Right", 900, 2);
    script.leftCar = &left;
    script.middleCar = &middle;
    script.rightCar = &right;
    test.Frames(1);
    for (SceneObject* car : {&left, &middle, &right})
        car->GetComponent<Mover>()->StartMovingObject();
    EXPECT_FLOAT_EQ(script.leftCarStartingPosition.y, 300);

    // Watch each car for four seconds: the two lanes under the trigger never
    // get past it and come back to the start; the free lane finishes.
    float highest[3] = {0, 0, 0};
    int returns[3] = {0, 0, 0};
    float previous[3] = {300, 300, 300};
    SceneObject* cars[] = {&left, &middle, &right};
    for (int frame = 0; frame < 240; ++frame) {
        test.Frames(1);
        for (int c = 0; c < 3; ++c) {
            float y = cars[c]->Position().y;
            highest[c] = std::max(highest[c], y);
            if (y < previous[c] - 100)
                ++returns[c];
            previous[c] = y;
        }
    }
    EXPECT_LT(highest[0], 750) << "the left car is sent back before it gets through";
    EXPECT_LT(highest[1], 750) << "the middle car too";
    EXPECT_GE(returns[0], 2) << "and it slides again after every return";
    EXPECT_GE(returns[1], 1);
    EXPECT_EQ(returns[2], 0);
    EXPECT_FLOAT_EQ(right.Position().y, 1200) << "the free lane drives to its end";
}

TEST_F(AnimatedScriptTest, ACarSentBackMidSlideJumpsToItsStartAndOthersAreLeftAlone)
{
    SceneObject& line = test.Box("Tunnel", {540, 1000}, {1080, 100});
    line.AddComponent<Collider2D>().isTrigger = true;
    auto& script = line.AddComponent<Level97>();
    SceneObject& left = Car(test, "Left", 250, 2);
    SceneObject& parked = test.Box("NoMover", {540, 300}, {80, 120});
    parked.AddComponent<Collider2D>();
    SceneObject& stranger = test.Box("Stranger", {900, 300}, {80, 120});
    stranger.AddComponent<Collider2D>();
    script.leftCar = &left;
    script.middleCar = &parked;
    test.Frames(1);
    EXPECT_TRUE(LoggedError("at \"Tunnel\": no rightCar set"));

    // Halfway up its lane the car is driven into the trigger: it is back at
    // its start in that step and slides again, the full distance.
    left.GetComponent<Mover>()->StartMovingObject();
    test.Frames(30);
    left.SetPosition({250, 990, 0});
    parked.SetPosition({540, 990, 0});
    stranger.SetPosition({900, 990, 0});
    // A long frame, so that its fixed step (where triggers are checked) comes
    // before the slide's own update could move the car out again.
    test.Frames(1, 0.05);
    EXPECT_LT(left.Position().y, 320);
    EXPECT_FLOAT_EQ(parked.Position().y, 990) << "a car without a Mover stays where it is";
    EXPECT_FLOAT_EQ(stranger.Position().y, 990) << "an object that is no car is ignored";
    test.Frames(60);
    EXPECT_GT(left.Position().y, 600) << "the new slide runs from the start";
}

TEST_F(AnimatedScriptTest, EveryBlowSetsThePinwheelsSpeedFromTheNextFrameOn)
{
    SceneObject& pinwheel = test.Box("PinWheel", {540, 900});
    pinwheel.AddComponent<RotateAnimation>().rotationSpeed = 40;
    auto& script = test.world.CreateObject("Wind").AddComponent<Level102>();
    script.PinWheel = &pinwheel;
    script.thirdBlowRotationSpeed = 200;  // scene data may change either speed
    test.Frames(1);

    auto second = [](Level102& wind) { wind.SetPinWheelSecondBlowRotationSpeed(); };
    auto third = [](Level102& wind) { wind.SetPinWheelThirdBlowRotationSpeed(); };
    struct Step {
        void (*blow)(Level102&);
        float degreesPerFrame;
    };
    const Step steps[] = {
        {nullptr, 40.0f / 60}, {second, 100.0f / 60}, {third, 200.0f / 60},
        {second, 100.0f / 60},  // the setters set, they do not add
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        if (steps[i].blow)
            steps[i].blow(script);
        float before = pinwheel.LocalRotation();
        test.Frames(1);
        EXPECT_NEAR(pinwheel.LocalRotation() - before, steps[i].degreesPerFrame, 0.01) << "step " << i;
    }
}

TEST_F(AnimatedScriptTest, APinwheelLeftOutOrWithoutASpinnerIsLoggedOrIgnored)
{
    auto& missing = test.world.CreateObject("Wind").AddComponent<Level102>();
    SceneObject& bare = test.Box("Bare", {540, 900});
    auto& still = test.world.CreateObject("Still").AddComponent<Level102>();
    still.PinWheel = &bare;
    test.Frames(1);
    EXPECT_TRUE(LoggedError("at \"Wind\": no PinWheel set"));
    missing.SetPinWheelSecondBlowRotationSpeed();
    still.SetPinWheelThirdBlowRotationSpeed();
    test.Frames(2);
    EXPECT_FLOAT_EQ(bare.LocalRotation(), 0);
}

TEST_F(AnimatedScriptTest, TheEightDelayersStartWithTheScriptAndEachRaisesAtItsOwnTime)
{
    auto& script = test.world.CreateObject("Countdown").AddComponent<Level180>();
    SceneObject** slots[] = {&script.firstYellowBottomButton, &script.firstGreenBottomButton, &script.firstRedBottomButton,
        &script.firstYellowButton, &script.topYellowRectangle, &script.topYellowButtonsActivated, &script.leftArrow,
        &script.firstYellowSquareLeft};
    // Out of list order on purpose: each raises at its own delay.
    const float delays[] = {0.5f, 1.0f, 1.5f, 2.0f, 4.0f, 3.5f, 3.0f, 2.5f};
    std::vector<int> raised;
    for (int i = 0; i < 8; ++i) {
        SceneObject& object = test.world.CreateObject("Light" + std::to_string(i));
        auto& delayer = object.AddComponent<Delayer>();
        delayer.delayTime = delays[i];
        delayer.delayedAction.AddListener([&raised, i] { raised.push_back(i); });
        *slots[i] = &object;
    }
    test.Frames(1);
    EXPECT_TRUE(raised.empty());
    test.Frames(44);  // three quarters of a second after the start
    EXPECT_EQ(raised, (std::vector<int>{0}));
    test.Frames(90);
    EXPECT_EQ(raised, (std::vector<int>{0, 1, 2, 3}));
    test.Frames(150);
    EXPECT_EQ(raised, (std::vector<int>{0, 1, 2, 3, 7, 6, 5, 4}));
    test.Frames(120);
    EXPECT_EQ(raised.size(), 8u) << "each raises once";
}

TEST_F(AnimatedScriptTest, ADelayedObjectLeftOutIsLoggedAndTheOthersStillRun)
{
    auto& script = test.world.CreateObject("Countdown").AddComponent<Level180>();
    SceneObject& plain = test.world.CreateObject("NoDelayer");
    SceneObject& timed = test.world.CreateObject("Timed");
    auto& delayer = timed.AddComponent<Delayer>();
    delayer.delayTime = 0.2f;
    int raised = 0;
    delayer.delayedAction.AddListener([&] { ++raised; });
    script.firstYellowBottomButton = &plain;
    script.leftArrow = &timed;
    test.Frames(30);
    EXPECT_TRUE(LoggedError("at \"Countdown\": no firstGreenBottomButton set"));
    EXPECT_TRUE(LoggedError("at \"Countdown\": no firstYellowSquareLeft set"));
    EXPECT_FALSE(LoggedError("no leftArrow set"));
    EXPECT_EQ(raised, 1);
}
