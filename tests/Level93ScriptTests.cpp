// The campfire script: flames dropped on one another merge into the one
// beneath, and the last merge sets the fire in the fireplace, ready to pinch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "animation/Scaler.h"
#include "detection/Drag.h"
#include "detection/PinchScaleDetector.h"
#include "levels/Level93.h"

using namespace AnswerDetection::CustomLevels;

namespace {
struct CampfireTest : ::testing::Test {
    CampfireTest()
    {
        script = &test.world.CreateObject("Campfire").AddComponent<Level93>();
        script->bigFireMade.AddListener([this] { ++bigFires; });
    }
    ~CampfireTest() override { test.world.Clear(); }

    // A flame as the level has it: dragged by a finger, growing by half, with
    // its pinch switched off until it is the whole fire.
    SceneObject& Flame(const std::string& name, Vector2 at)
    {
        if (!puzzle)
            puzzle = &test.world.CreateObject("Puzzle");
        SceneObject& flame = test.Box(name, at, {120, 160}, puzzle);
        flame.AddComponent<Drag>();
        auto& scaler = flame.AddComponent<Scaler>();
        scaler.scalePercent = 50;
        scaler.transitionTime = 0.1f;
        flame.AddComponent<PinchScaleDetector>().SetEnabled(false);
        return flame;
    }

    // What a drop looks like to the script: the dragged flame lies on top of
    // the other one, under the pointer, when the finger lets go.
    void Drop(SceneObject& dragged, SceneObject& onto)
    {
        Vector3 at = onto.Position();
        dragged.SetPosition({at.x, at.y, 0});
        dragged.SetAsLastSibling();
        PointAt({at.x, at.y});
        script->MakeBiggerFire();
        test.Frames(10);  // the growth is over
    }

    void PointAt(Vector2 at)
    {
        test.world.Input().Press(0, at);
        test.Frames(1);
        test.world.Input().Release(0, at);
        test.Frames(1);
    }

    static float Size(const SceneObject& flame) { return flame.LocalScale().x; }
    static bool Pinchable(const SceneObject& flame) { return flame.GetComponent<PinchScaleDetector>()->IsEnabled(); }

    TestWorld test;
    Level93* script = nullptr;
    SceneObject* puzzle = nullptr;
    int bigFires = 0;
};
}

TEST_F(CampfireTest, FourFlamesMergeInThreeDropsIntoOneFireReadyToPinch)
{
    script->totalFlames = 4;
    SceneObject& a = Flame("A", {200, 400});
    SceneObject& b = Flame("B", {500, 400});
    SceneObject& c = Flame("C", {800, 400});
    SceneObject& d = Flame("D", {800, 900});
    test.Frames(1);

    struct Step {
        const char* what;
        SceneObject* dragged;
        SceneObject* target;
        float targetSize;
        int bigFires;
    };
    const Step steps[] = {
        {"two small flames: the one beneath grows", &a, &b, 1.5f, 0},
        {"a big flame on a small one: the small one takes its size, then grows", &b, &c, 2.25f, 0},
        {"a small flame on the big one: only the big one grows; the last merge", &d, &c, 3.375f, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const Vector3 before = step.target->Position();
        Drop(*step.dragged, *step.target);
        step.dragged->SetActive(false);  // the scene hides the flame that was dropped
        EXPECT_FLOAT_EQ(Size(*step.target), step.targetSize);
        EXPECT_FLOAT_EQ(step.target->LocalScale().y, step.targetSize);
        EXPECT_EQ(bigFires, step.bigFires);
        if (step.bigFires == 0) {
            EXPECT_EQ(step.target->Position(), before);
            EXPECT_FALSE(Pinchable(*step.target));
        }
    }

    // The whole fire sits a third of the way up the 1080 x 1920 screen.
    EXPECT_EQ(c.Position(), (Vector3{540, 640, 0}));
    EXPECT_TRUE(Pinchable(c));
    EXPECT_FALSE(Pinchable(a));
    // A finger on it no longer drags it away.
    test.world.Input().Press(0, {540, 640});
    test.Frames(1);
    test.world.Input().Move(0, {700, 900});
    test.Frames(1);
    test.world.Input().Release(0, {700, 900});
    test.Frames(1);
    EXPECT_EQ(c.Position(), (Vector3{540, 640, 0}));
}

TEST_F(CampfireTest, TheFireGoesToTheMiddleAThirdOfTheWayUpInWholePixels)
{
    struct Case {
        std::string name;
        Vector2 screen;
        Vector2 fire;
    };
    const std::vector<Case> cases = {
        {"Tall", {1080, 2340}, {540, 780}},
        {"OddWidth", {1081, 1920}, {540, 640}},
        {"OddHeight", {720, 1281}, {360, 427}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test.world.Clear();
        puzzle = nullptr;
        script = &test.world.CreateObject("Campfire").AddComponent<Level93>();
        script->totalFlames = 2;
        test.world.SetScreenSize(c.screen);
        SceneObject& small = Flame("Small", {100, 300});
        SceneObject& big = Flame("Big", {300, 300});
        big.SetPosition({300, 300, 7});
        test.Frames(1);
        Drop(small, big);
        // Its depth stays.
        EXPECT_EQ(big.Position(), (Vector3{c.fire.x, c.fire.y, 7}));
    }
}

TEST_F(CampfireTest, ADropOnNothingOrOnWhatCannotGrowIsNotCounted)
{
    script->totalFlames = 2;
    SceneObject& lone = Flame("Lone", {200, 400});
    SceneObject& log = test.Box("Log", {800, 400}, {200, 100}, puzzle);
    SceneObject& other = Flame("Other", {500, 1200});
    test.Frames(1);

    // Only the flame itself under the pointer: nothing happens.
    lone.SetLocalScale({2, 2, 1});
    PointAt({200, 400});
    script->MakeBiggerFire();
    test.Frames(10);
    EXPECT_FLOAT_EQ(Size(lone), 2);
    EXPECT_EQ(lone.Position(), (Vector3{200, 400, 0}));

    // Onto a log without a Scaler: the log takes the flame's size but does not grow, and it is no merge.
    Drop(lone, log);
    EXPECT_FLOAT_EQ(Size(log), 2);
    EXPECT_EQ(bigFires, 0);
    EXPECT_EQ(log.Position(), (Vector3{800, 400, 0}));

    // So the one merge of two flames is still to come, and it is the last.
    Drop(lone, other);
    EXPECT_EQ(bigFires, 1);
    EXPECT_FLOAT_EQ(Size(other), 3);
    EXPECT_TRUE(Pinchable(other));
}
