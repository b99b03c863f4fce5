// The animation helpers: the tween animator on the fixed step, the eased
// movers and scalers, the hold-to-fade, the delayer, the picture sequencer
// and the spinner, each against its formula at several frame rates, with
// stopping, restarting and the order of their finished events in a scene.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CaseName.h"
#include "TestWorld.h"
#include "animation/Animate.h"
#include "animation/AnimationTypes.h"
#include "animation/Delayer.h"
#include "animation/Fade.h"
#include "animation/FrameSequencer.h"
#include "animation/Mover.h"
#include "animation/RotateAnimation.h"
#include "animation/Scaler.h"
#include "engine/EngineTypes.h"
#include "engine/SceneLoader.h"
#include "platform/AnimationCurve.h"
#include "platform/ComponentTypes.h"
#include "platform/Image.h"

using namespace Animation;

namespace {
constexpr double fixedStep = 0.02;
// The rates fall on both sides of the 0.02 s step: a frame at 30 fps lasts 0.033 s and holds one
// or two fixed steps, while one at 144 fps lasts 0.007 s, so several frames in a row may hold
// none. A result that depended on frames instead of steps would differ between them.
const double frameRates[] = {30, 60, 144};

std::string RateName(double rate) { return std::to_string(static_cast<int>(rate)) + " fps"; }

// A world whose clock runs at one frame rate; frame 0 (no duration) is run.
struct Clock {
    TestWorld test;
    double rate = 60;

    explicit Clock(double framesPerSecond)
        : rate(framesPerSecond)
    {
    }
    void Frame() { test.world.Step(1 / rate); }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    // Frames until the game clock reaches a time (within the engine's tolerance).
    void RunUntil(double gameTime)
    {
        // The tolerance stops rounding in the summed frame times from adding one frame too many.
        // The clock halts on the first frame at or past the target, so it may overshoot: 1.3 s at
        // 144 fps takes 188 frames and ends at about 1.3056. A time already passed runs nothing.
        while (test.world.GameTime() + 1e-7 < gameTime)
            Frame();
    }
    double Now() const { return test.world.GameTime(); }
    // The time of the latest fixed step, which is what the animator saw last.
    double LastFixedStep() const { return std::floor((Now() + 1e-7) / fixedStep) * fixedStep; }
};

// Cubic ease that is flat at both ends, written out here so that the mover is checked against a
// separate formula. At t = 0.25 it gives 0.0625 × 2.5 = 0.15625. Input outside 0..1 is clamped, so
// a step past the end gives exactly 1.
float Smoothstep(float t)
{
    float u = std::clamp(t, 0.0f, 1.0f);
    return u * u * (3 - 2 * u);
}

// --- Animate -----------------------------------------------------------------

// The value an endless or single leg has after `elapsed` seconds, straight from
// the rule: legs of `time` seconds from start to start − distance, back and
// forth, each shaped by the tween.
float Expected(float from, float distance, float time, bool endless, double elapsed, const std::function<float(float)>& shape)
{
    // A leg's last step writes its own end (an overshoot included) before
    // the ends are exchanged, so each leg is taken as (start, end].
    double legs = elapsed <= 0 ? 0 : std::ceil(elapsed / time - 1e-9) - 1;
    // A single leg is held at shape(1), not at the plain distance, so a shape that ends at 1.2
    // would stay beyond the nominal end.
    if (!endless && legs >= 1)
        return from - distance * shape(1);
    double u = (elapsed - legs * time) / time;
    // Odd legs run back. The shape starts afresh from the nominal end and is not mirrored: with
    // from 5, distance −10 and the 1.2 overshoot, the first leg ends at 17, yet the way back is
    // measured from 15, so 0.3 s into it the value is 15 − 3.6 = 11.4.
    bool back = static_cast<long>(legs) % 2 == 1;
    float progress = shape(static_cast<float>(u));
    return back ? from - distance + distance * progress : from - distance * progress;
}

// One animator setting together with `shape`, the progress from 0 to 1 that its tween should give,
// stated apart from the animator's own code. The suite is repeated for each case, and the name
// becomes part of the test's name.
struct TweenCase {
    const char* name;
    AnimationType type;
    Tweens tween;
    float time;
    float distance;
    bool endless;
    std::function<float(float)> shape;
};

class AnimateValues : public ::testing::TestWithParam<TweenCase> { };

TEST_P(AnimateValues, FollowTheTweenOnTheFixedStepAtEveryFrameRate)
{
    const TweenCase& c = GetParam();
    std::vector<float> finalValues;
    for (double rate : frameRates) {
        SCOPED_TRACE(RateName(rate));
        Clock clock(rate);
        auto& object = clock.test.world.CreateObject("Plane");
        // The three coordinates differ, so a value written to or read from the wrong axis cannot
        // pass by chance.
        object.SetPosition({100, 200, 5});
        auto& animate = object.AddComponent<Animate>();
        animate.animationType = c.type;
        animate.tweenType = c.tween;
        animate.time = c.time;
        animate.distance = c.distance;
        animate.endlessAnimation = c.endless;
        // A straight line with an overshoot: 1.2 at the end of the leg.
        animate.curve = AnimationCurve({{0, 0, 1.2f, 1.2f}, {1, 1.2f, 1.2f, 1.2f}});
        clock.Frame();  // starts at time 0
        float from = c.type == AnimationType::X ? 100.0f : c.type == AnimationType::Y ? 200.0f : 5.0f;
        // The times must rise, because the clock only runs forward. They fall inside legs, on
        // their ends and beyond them: for a one-second leg, 1.0 is the overshooting end and 4.6
        // lies in the fifth leg, while for the single legs of 1.2 s and 0.8 s the later times
        // check that the end is held.
        for (double at : {0.3, 0.5, 1.0, 1.3, 2.0, 2.5, 3.1, 4.6}) {
            clock.RunUntil(at);
            // The comparison uses the last step's time and not the frame's. At 144 fps the clock
            // may read 1.3056 while the object still stands where the step at 1.30 put it.
            double seen = clock.LastFixedStep();
            float expected = Expected(from, c.distance, c.time, c.endless, seen, c.shape);
            Vector3 position = object.Position();
            float value = c.type == AnimationType::X ? position.x : c.type == AnimationType::Y ? position.y : position.z;
            EXPECT_NEAR(value, expected, 1e-3) << "at " << seen << " s";
            // Only the animated coordinate moves.
            if (c.type != AnimationType::X) {
                EXPECT_EQ(position.x, 100);
            }
            if (c.type != AnimationType::Y) {
                EXPECT_EQ(position.y, 200);
            }
        }
        // 7.3 s is exactly 365 steps, and the 144 fps clock, stopping at about 7.3056, has not
        // reached step 366. The three runs have therefore taken the same steps, which is what
        // allows the exact comparison below.
        clock.RunUntil(7.3);
        Vector3 position = object.Position();
        finalValues.push_back(c.type == AnimationType::X ? position.x : c.type == AnimationType::Y ? position.y : position.z);
    }
    for (float value : finalValues)
        EXPECT_EQ(value, finalValues.front()) << "the same place at every frame rate";
}

INSTANTIATE_TEST_SUITE_P(Tweens, AnimateValues,
    ::testing::Values(
        // The defaults: two units to the left in two seconds and back, forever.
        TweenCase{
            "LinearXEndless", AnimationType::X, Tweens::Linear, 2, 2, true, [](float u) { return std::clamp(u, 0.0f, 1.0f); }},
        TweenCase{"EaseInYOnce", AnimationType::Y, Tweens::EaseIn, 1.2f, 24, false,
            [](float u) { return std::clamp(u * u, 0.0f, 1.0f); }},
        TweenCase{"EaseInYEndless", AnimationType::Y, Tweens::EaseIn, 1.2f, 24, true,
            [](float u) { return std::clamp(u * u, 0.0f, 1.0f); }},
        TweenCase{"CurveZOvershoots", AnimationType::Z, Tweens::Curve, 1, -10, true, [](float u) { return 1.2f * u; }},
        TweenCase{"NegativeDistanceMovesRight", AnimationType::X, Tweens::Linear, 0.8f, -30, false,
            [](float u) { return std::clamp(u, 0.0f, 1.0f); }}),
    CaseName());

// Members are built in the order written, so the clock's world exists before the object and the
// object before its component. The tests set only the values they need and rely on the animator's
// defaults for the rest, such as moving along x and running endlessly.
struct AnimateTest : ::testing::Test {
    Clock clock{60};
    SceneObject& object = clock.test.world.CreateObject("Thing");
    Animate& animate = object.AddComponent<Animate>();
    int finished = 0;

    AnimateTest()
    {
        object.SetPosition({100, 200, 0});
        animate.animationFinished.AddListener([this] { ++finished; });
    }
};

TEST(AnimateSingleLeg, FinishesOnceAtItsEndAndHoldsIt)
{
    struct Case {
        const char* name;
        float time;
        float distance;
        double before;  // a moment before the end, when there is one
        double end;     // the first step whose progress is 1
        float endX;
    };
    const Case cases[] = {
        {"OneSecond", 1, 40, 0.95, 1.0, 60},
        {"ZeroTimeEndsAtTheFirstStep", 0, 10, 0, fixedStep, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clock clock{60};
        SceneObject& object = clock.test.world.CreateObject("Thing");
        object.SetPosition({100, 200, 0});
        Animate& animate = object.AddComponent<Animate>();
        int finished = 0;
        animate.animationFinished.AddListener([&] { ++finished; });
        animate.time = c.time;
        animate.distance = c.distance;
        animate.endlessAnimation = false;
        clock.Frame();
        // With a time of zero there is no moment before the end to look at, so that case goes
        // straight to its first step. At 60 fps the clock passes 0.02 s on its second moving
        // frame, at 0.033 s, which still covers one step only.
        if (c.before > 0) {
            clock.RunUntil(c.before);
            EXPECT_EQ(finished, 0);
        }
        clock.RunUntil(c.end);
        EXPECT_EQ(finished, 1) << "raised on the first step whose progress is 1";
        EXPECT_FLOAT_EQ(object.Position().x, c.endX);
        // Running on to 5 s gives a repeated event or a late write the chance to show: the
        // position must stay at start minus distance, 100 − 40 = 60 or 100 − 10 = 90.
        clock.RunUntil(5);
        EXPECT_EQ(finished, 1);
        EXPECT_FLOAT_EQ(object.Position().x, c.endX);
    }
}

// With no duration, each step completes a whole leg and the ends are exchanged for the next.
// Stopping at 0.02, 0.04, 0.06 and 0.08 s takes 2, 3, 4 and 5 moving frames at 60 fps, and each
// stop has exactly one more step behind it, so no flip is missed between two readings.
TEST_F(AnimateTest, ZeroTimeEndlessFlipsBetweenTheEndsEveryStep)
{
    animate.time = 0;
    animate.distance = 10;
    clock.Frame();
    std::vector<float> seen;
    for (int step = 1; step <= 4; ++step) {
        clock.RunUntil(step * fixedStep);
        seen.push_back(object.Position().x);
    }
    EXPECT_EQ(seen, (std::vector<float>{90, 100, 90, 100}));
    EXPECT_EQ(finished, 0) << "an endless animation never finishes";
}

TEST_F(AnimateTest, ChangingTheTypeStartsAFreshLegFromTheStartingPosition)
{
    animate.time = 2;
    animate.distance = 20;
    animate.endlessAnimation = false;
    clock.Frame();
    clock.RunUntil(1);
    ASSERT_NEAR(object.Position().x, 90, 1e-3);
    // The change is noticed at the next step, 1.02 s, and not at the assignment. That step puts x
    // back and becomes time 0 of the new leg. At 2 s the leg has thus run 0.98 s, giving y = 200 −
    // 20 × 0.49 = 190.2, and it ends at 3.02 s, just before the check at 3.1.
    animate.animationType = AnimationType::Y;
    clock.RunUntil(1 + fixedStep);
    EXPECT_FLOAT_EQ(object.Position().x, 100) << "x is put back";
    EXPECT_FLOAT_EQ(object.Position().y, 200) << "y starts from the full starting y";
    clock.RunUntil(2);
    EXPECT_NEAR(object.Position().y, 200 - 20 * (0.98 / 2), 1e-3);
    clock.RunUntil(3.1);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(object.Position().y, 180);

    // After finishing, a type change runs the motion again but raises nothing more.
    animate.animationType = AnimationType::X;
    clock.RunUntil(6);
    EXPECT_FLOAT_EQ(object.Position().x, 80);
    EXPECT_FLOAT_EQ(object.Position().y, 200);
    EXPECT_EQ(finished, 1);
}

// A colour animation uses `distance` as a factor on progress instead of a length, with the blend
// stopping at the ending colour. `p` is the resulting share, written by hand: distance 2 and time
// 4 after 1 s give 2 × 1/4 = 0.5.
struct ColorCase {
    const char* name;
    float distance;
    float time;
    bool endless;
    double at;
    float p;  // the share of the way from the starting to the ending colour
};

class AnimateColor : public ::testing::TestWithParam<ColorCase> { };

TEST_P(AnimateColor, BlendsRedGreenBlueAndIsAlwaysOpaque)
{
    const ColorCase& c = GetParam();
    Clock clock(60);
    auto& object = clock.test.Box("Lamp", {500, 500});
    auto& animate = object.AddComponent<Animate>();
    animate.animationType = AnimationType::Color;
    animate.distance = c.distance;
    animate.time = c.time;
    animate.endlessAnimation = c.endless;
    animate.startingColor = {10, 200, 0, 0};
    animate.endingColor = {250, 0, 101, 0};  // both see-through
    clock.Frame();
    clock.RunUntil(c.at);
    Color color = object.GetComponent<Image>()->color;
    // Channels are blended in byte units and cut down to whole bytes before being scaled to 0..1.
    // Blue at half way is 50.5 and becomes 50/255. The 1e-6 tolerance is far smaller than one byte
    // step (about 0.004), so rounding up to 51 would fail.
    auto channel = [&](int from, int to) { return std::trunc(from + (to - from) * c.p) / 255.0f; };
    EXPECT_NEAR(color.r, channel(10, 250), 1e-6);
    EXPECT_NEAR(color.g, channel(200, 0), 1e-6);
    EXPECT_NEAR(color.b, channel(0, 101), 1e-6);
    // Both colours have alpha 0, so an opaque result shows that alpha is set by the animation and
    // not blended.
    EXPECT_EQ(color.a, 1);
    EXPECT_EQ(object.Position(), (Vector3{500, 500, 0})) << "a colour animation leaves the object in place";
}

// Distance 2 reaches the full colour at half the leg and holds it, while distance 0.5 stops at
// half the blend for good. The endless cases look at the second leg: at 3 s it is half way back,
// and at 4 s it ends on the starting colour.
INSTANTIATE_TEST_SUITE_P(Colors, AnimateColor,
    ::testing::Values(ColorCase{"DistanceOneTakesTheWholeLeg", 1, 2, false, 1.0, 0.5f},
        ColorCase{"DistanceOneEnd", 1, 2, false, 2.0, 1}, ColorCase{"DistanceTwoArrivesAtHalfTime", 2, 4, false, 2.0, 1},
        ColorCase{"DistanceTwoHolds", 2, 4, false, 3.0, 1}, ColorCase{"DistanceTwoQuarter", 2, 4, false, 1.0, 0.5f},
        ColorCase{"ShortDistanceStopsPartWay", 0.5f, 1, false, 3.0, 0.5f}, ColorCase{"EndlessComesBack", 1, 2, true, 3.0, 0.5f},
        ColorCase{"EndlessBackAtTheStart", 1, 2, true, 4.0, 0}),
    CaseName());

// The leg would end at 0.5 s, so by 3 s an animator that merely counted time would have raised its
// event. Without an image there is nothing to colour, and neither the event nor a move may happen.
TEST_F(AnimateTest, AColourAnimationWithoutAnImageNeverFinishes)
{
    animate.animationType = AnimationType::Color;
    animate.time = 0.5f;
    animate.endlessAnimation = false;
    clock.Frame();
    clock.RunUntil(3);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(object.Position(), (Vector3{100, 200, 0}));
}

// --- keyframed curves -----------------------------------------------------------

TEST(AnimationCurveTest, KeysAreJoinedByTheirSlopesAndHeldOutside)
{
    // Without slopes the keys make a broken line.
    AnimationCurve broken({{0, 0, 0, 2}, {0.5f, 1, 2, -1}, {1, 0.5f, -1, 0}});
    // A key is written as time, value, incoming slope, outgoing slope. The broken line above has
    // slope (1 − 0) / 0.5 = 2 up to its middle key and (0.5 − 1) / 0.5 = −1 after it, so the two
    // slopes of that key differ.
    AnimationCurve eased({{0, 0, 0, 0}, {1, 1, 0, 0}});
    struct Case {
        const AnimationCurve* curve;
        float at;
        float value;
    };
    // The times −1 and 2 lie outside the keys and must give the first and last values, 0 and 0.5,
    // with no extrapolation along a slope.
    const Case cases[] = {
        {&broken, -1, 0}, {&broken, 0.25f, 0.5f}, {&broken, 0.5f, 1}, {&broken, 0.75f, 0.75f}, {&broken, 2, 0.5f},
        {&eased, 0.5f, 0.5f}, {&eased, 0.25f, 0.15625f},  // flat slopes: smoothstep
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.curve->Evaluate(c.at), c.value, 1e-5) << c.at;
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
}

struct CurveReadCase {
    const char* json;
    const char* pointer;  // empty: no error
    // A fragment that the error message must contain, so that the rest of the wording may change
    // freely.
    const char* word;
};

TEST(AnimationCurveTest, SceneDataIsReadWithLeftOutSlopesAndCheckedForMistakes)
{
    const CurveReadCase cases[] = {
        {R"([{"time": 0, "value": 0}, {"time": 0.5, "value": 1}, {"time": 1, "value": 0.5}])", "", ""},
        {R"([{"time": 0, "value": 0, "outTangent": 0}, {"time": 1, "value": 1, "inTangent": 0}])", "", ""},
        {R"({"time": 0})", "", "array of keys"},
        {R"([{"time": 0}])", "/0", "\"value\""},
        {R"([{"time": 0, "value": "high"}])", "/0/value", "number"},
        {R"([{"time": 0.5, "value": 0}, {"time": 0.5, "value": 1}])", "/1/time", "increase"},
        {R"([{"time": 0, "value": 0, "slope": 1}])", "/0/slope", "unknown member"},
        {R"([3])", "/0", "expected a key"},
    };
    for (const CurveReadCase& c : cases) {
        SCOPED_TRACE(c.json);
        auto document = JsonDocument::Parse(c.json, "Scenes/Test");
        // Each text is well-formed JSON. The mistakes lie in its shape or values, so parsing must
        // succeed and the error must come from ReadValue through the context.
        ASSERT_TRUE(document);
        ReadContext context("Scenes/Test");
        AnimationCurve curve;
        ReadValue(document.Value()->Root(), curve, context);
        // A case is a good one only if both strings are empty. A mistake at the root of the
        // document also has an empty pointer, as with the object given in place of an array, and
        // is told apart by its word.
        if (std::string(c.pointer).empty() && std::string(c.word).empty()) {
            EXPECT_TRUE(context.Errors().empty()) << context.Errors().front().Describe();
            continue;
        }
        // One mistake must give exactly one error. The fatal form of the check also guards the
        // indexing below, which would run past an empty list.
        ASSERT_EQ(context.Errors().size(), 1u);
        EXPECT_EQ(context.Errors()[0].pointer, c.pointer);
        EXPECT_NE(context.Errors()[0].message.find(c.word), std::string::npos) << context.Errors()[0].message;
        EXPECT_TRUE(curve.Empty()) << "a bad curve is not half read";
    }
    // The slopes left out follow the neighbouring keys.
    auto document = JsonDocument::Parse(cases[0].json, "x");
    ReadContext context("x");
    AnimationCurve curve;
    ReadValue(document.Value()->Root(), curve, context);
    // The values are the midpoints of the straight pieces, (0 + 1) / 2 = 0.5 and (1 + 0.5) / 2 =
    // 0.75, the same as for the curve whose slopes were written out in the test above.
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.5f, 1e-5);
    EXPECT_NEAR(curve.Evaluate(0.75f), 0.75f, 1e-5);
}

// --- Mover and Scaler -------------------------------------------------------------

TEST(MoverTest, SlidesEasedToItsEndAtEveryFrameRate)
{
    for (double rate : frameRates) {
        SCOPED_TRACE(RateName(rate));
        Clock clock(rate);
        auto& object = clock.test.world.CreateObject("Car");
        object.SetPosition({10, 20, 5});
        auto& mover = object.AddComponent<Mover>();
        mover.moveDirection = MoveDirection::XNegativePositiveY;
        mover.distanceToMove = 100;
        mover.transitionTime = 2;
        // The second frame matters because frame 0 has no duration: the slide takes its first step
        // inside the start call, using the current frame's time, and that time must be 1 / rate
        // for the formula below to hold.
        clock.Frames(2);
        double dt = 1 / rate;
        mover.StartMovingObject();
        // The first step, inside the call, already counts this frame's time.
        for (int frames = 0; clock.test.world.Routines().RunningCount(mover) > 0; ++frames) {
            float covered = Smoothstep(static_cast<float>((frames + 1) * dt / 2));
            Vector3 at = object.Position();
            // A diagonal slide covers the full distance on each axis: x loses 100 and y gains 100,
            // so the path itself is longer than distanceToMove.
            ASSERT_NEAR(at.x, 10 - 100 * covered, 1e-2) << frames;
            ASSERT_NEAR(at.y, 20 + 100 * covered, 1e-2) << frames;
            EXPECT_EQ(at.z, 0) << "the depth is not kept";
            clock.Frame();
            ASSERT_LT(frames, 1000);
        }
        EXPECT_EQ(object.Position(), (Vector3{-90, 120, 0}));
    }
}

TEST(MoverTest, EveryDirectionAndItsReverse)
{
    struct Case {
        MoveDirection direction;
        Vector2 end;
    };
    // The last entry is a number that matches none of the listed directions. It must leave the
    // object where it is, both forward and reversed.
    const Case cases[] = {{MoveDirection::X, {40, 20}}, {MoveDirection::Y, {10, 50}},
        {MoveDirection::XPositiveYPositive, {40, 50}}, {MoveDirection::XNegativePositiveY, {-20, 50}},
        {MoveDirection::XNegativeYNegative, {-20, -10}}, {static_cast<MoveDirection>(9), {10, 20}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        Clock clock(60);
        auto& object = clock.test.world.CreateObject("Car");
        object.SetPosition({10, 20, 0});
        auto& mover = object.AddComponent<Mover>();
        mover.moveDirection = c.direction;
        mover.distanceToMove = 30;
        mover.transitionTime = 0.5f;
        clock.Frame();
        mover.StartMovingObject();
        // 40 frames are 0.67 s, longer than the 0.5 s slide, so the end position has been written.
        // The second slide needs that too, as it starts from wherever the object stands.
        clock.Frames(40);
        EXPECT_EQ(object.Position().XY(), c.end);
        // Back by the same distance from wherever it is.
        mover.ReverseDirection();
        mover.StartMovingObject();
        clock.Frames(40);
        EXPECT_EQ(object.Position().XY(), (Vector2{10, 20}));
    }
}

// The start call already takes one step, so half a second at 60 fps is 1 step in the call plus 29
// frames, and one second is 1 plus 59. The target is the starting scale times (1 + percent / 100),
// for example 2 × 1.5 = 3. The z scale goes to 0, even at zero percent.
TEST(ScalerTest, GrowsByItsPercentAndRaisesScaleEndedOneFrameLater)
{
    struct Case {
        const char* name;
        float percent;
        float time;
        Vector3 end;
        int framesToEnd;  // frames after the start call in which the end is written
    };
    const Case cases[] = {
        {"Half", 50, 0.5f, {3, 3, 0}, 29},
        {"Shrink", -25, 1, {1.5f, 1.5f, 0}, 59},
        {"ZeroPercentStaysAndFinishes", 0, 0.5f, {2, 2, 0}, 29},
        {"ZeroTimeAtOnce", 50, 0, {3, 3, 0}, 0},
        {"ShrinkToNothing", -100, 0.5f, {0, 0, 0}, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clock clock(60);
        auto& object = clock.test.world.CreateObject("Heart");
        object.SetLocalScale({2, 2, 1});
        auto& scaler = object.AddComponent<Scaler>();
        scaler.scalePercent = c.percent;
        scaler.transitionTime = c.time;
        int ended = 0;
        scaler.scaleEnded.AddListener([&] { ++ended; });
        clock.Frames(2);  // frame 0 lasts no time
        scaler.StartScalingObject();
        clock.Frames(c.framesToEnd);
        EXPECT_EQ(object.LocalScale(), c.end);
        EXPECT_EQ(ended, 0);
        // The event comes one frame after the final scale is written, so a listener already finds
        // the object at its end. This holds for a zero time as well, where the scale changes
        // inside the call and the event still waits a frame.
        clock.Frame();
        EXPECT_EQ(ended, 1);
        clock.Frames(60);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(clock.test.world.Routines().RunningCount(scaler), 0u);
    }
}

TEST(ScalerTest, ANegativeTimeHoldsTheStartAndNeverEnds)
{
    Clock clock(60);
    auto& object = clock.test.world.CreateObject("Heart");
    auto& scaler = object.AddComponent<Scaler>();
    scaler.scalePercent = 50;
    scaler.transitionTime = -1;
    int ended = 0;
    scaler.scaleEnded.AddListener([&] { ++ended; });
    clock.Frame();
    scaler.StartScalingObject();
    clock.Frames(300);
    // The scale's z has changed from 1 to 0 while x and y are untouched: the start did write the
    // beginning of the scaling, but over 300 frames (5 s) it got no further.
    EXPECT_EQ(object.LocalScale(), (Vector3{1, 1, 0}));
    EXPECT_EQ(ended, 0);
}

// A second start while the first runs: one routine, from the value reached,
// to its own end; a shorter second one is not handed back to the first.
struct TakeOverCase {
    // Lets one test body serve both the mover and the scaler. `add` sets the component up and
    // returns a function that starts it with a given time, `value` reads the one number being
    // followed, and `end` computes the expected result from the value reached at the second start.
    const char* name;
    float firstTime;
    int framesOfFirst;
    float secondTime;
    // Adds the component, returns its start and what it has changed.
    std::function<std::function<void(float time)>(SceneObject&, int& ended)> add;
    std::function<float(const SceneObject&)> value;
    std::function<float(float reached)> end;
    int ends;  // scaleEnded raised, for the scaler
};

class ASecondStart : public ::testing::TestWithParam<TakeOverCase> { };

TEST_P(ASecondStart, TakesOverFromWhereTheFirstGot)
{
    const TakeOverCase& c = GetParam();
    Clock clock(60);
    auto& object = clock.test.world.CreateObject("Thing");
    int ended = 0;
    auto start = c.add(object, ended);
    float initial = c.value(object);
    clock.Frame();
    start(c.firstTime);
    clock.Frames(c.framesOfFirst);
    float reached = c.value(object);
    ASSERT_GT(reached, initial) << "the first start is under way";
    start(c.secondTime);
    // Counted over the whole world: the second start must replace the first routine and not run
    // beside it.
    EXPECT_EQ(clock.test.world.Routines().RunningCount(), 1u);
    clock.Frames(static_cast<int>(c.secondTime * 60) + 10);
    // The second run goes its full way from the value reached. A slide caught a little past x = 50
    // therefore ends a little past 150, not at 100, and a scale caught at about 1.5 ends near 3.
    EXPECT_FLOAT_EQ(c.value(object), c.end(reached));
    // The first slide had about one second left when it was replaced. Two more seconds give it
    // ample time to show itself if it were still running. The event count then covers both starts,
    // so the replaced scaling must not have raised its own event.
    clock.Frames(120);
    EXPECT_FLOAT_EQ(c.value(object), c.end(reached)) << "the first one never takes it back";
    EXPECT_EQ(ended, c.ends);
}

INSTANTIATE_TEST_SUITE_P(MoverAndScaler, ASecondStart,
    ::testing::Values(
        TakeOverCase{"MoverShorterSecondSlide", 2, 60, 0.5f,
            [](SceneObject& object, int&) -> std::function<void(float)> {
                // No direction is set, so the expected reached + 100 on x relies on the mover's
                // default direction being towards positive x.
                auto& mover = object.AddComponent<Mover>();
                mover.distanceToMove = 100;
                return [&mover](float time) {
                    mover.transitionTime = time;
                    mover.StartMovingObject();
                };
            },
            [](const SceneObject& object) { return object.Position().x; }, [](float reached) { return reached + 100; }, 0},
        TakeOverCase{"ScalerOneChangeAndOneEvent", 1, 30, 1,
            [](SceneObject& object, int& ended) -> std::function<void(float)> {
                auto& scaler = object.AddComponent<Scaler>();
                scaler.scalePercent = 100;
                scaler.scaleEnded.AddListener([&ended] { ++ended; });
                return [&scaler](float time) {
                    scaler.transitionTime = time;
                    scaler.StartScalingObject();
                };
            },
            [](const SceneObject& object) { return object.LocalScale().x; }, [](float reached) { return reached * 2; }, 1}),
    CaseName());

// A slide or scale cut short leaves nothing running and raises nothing later.
struct Interruption {
    const char* name;
    std::function<void(Clock&, SceneObject&, Scaler&)> interrupt;
};

class StoppedHalfWay : public ::testing::TestWithParam<Interruption> { };

TEST_P(StoppedHalfWay, LeavesNoRoutineAndNoLateEvent)
{
    Clock clock(60);
    auto& object = clock.test.world.CreateObject("Heart");
    auto& mover = object.AddComponent<Mover>();
    mover.distanceToMove = 100;
    mover.transitionTime = 1;
    auto& scaler = object.AddComponent<Scaler>();
    scaler.scalePercent = 100;
    scaler.transitionTime = 1;
    int ended = 0;
    scaler.scaleEnded.AddListener([&] { ++ended; });
    clock.Frame();
    mover.StartMovingObject();
    scaler.StartScalingObject();
    clock.Frames(30);
    Vector3 position = object.Position();
    Vector3 scale = object.LocalScale();
    // The id is taken beforehand because some of the interruptions remove the object, after which
    // the reference must not be used. Looking the id up again gives null for a removed object, and
    // the position checks are then skipped.
    std::uint64_t id = object.Id();
    GetParam().interrupt(clock, object, scaler);
    // Both movements last one second and are cut at half. Two further seconds would bring out any
    // leftover routine or late event.
    clock.Frames(120);
    EXPECT_EQ(clock.test.world.Routines().RunningCount(), 0u);
    EXPECT_EQ(ended, 0);
    // An object that is still there stays where it was stopped.
    if (SceneObject* still = clock.test.world.FindObject(id)) {
        EXPECT_EQ(still->LocalScale(), scale);
        EXPECT_EQ(still->Position(), position);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, StoppedHalfWay,
    ::testing::Values(Interruption{"Deactivated", [](Clock&, SceneObject& object, Scaler&) { object.SetActive(false); }},
        Interruption{"Destroyed", [](Clock&, SceneObject& object, Scaler&) { object.Destroy(); }},
        Interruption{"ComponentsStopped",
            [](Clock&, SceneObject& object, Scaler& scaler) {
                // Routines belong to the component that started them, so the scaler and the mover
                // each have to be stopped.
                scaler.StopAllRoutines();
                object.GetComponent<Mover>()->StopAllRoutines();
            }},
        Interruption{"SceneUnloaded",
            [](Clock& clock, SceneObject&, Scaler&) {
                // The builder returns an empty list of roots, so loading this scene removes the
                // old objects and puts nothing in their place. The assertion below can stand
                // inside the lambda because the lambda returns nothing, which gtest requires of a
                // fatal check.
                clock.test.world.SetSceneBuilder([](World&, const std::string&) {
                    return Result<std::vector<std::unique_ptr<SceneObject>>>(std::vector<std::unique_ptr<SceneObject>>{});
                });
                ASSERT_TRUE(clock.test.world.LoadSceneNow("Empty"));
            }}),
    CaseName());

// --- Fade ---------------------------------------------------------------------------

struct FadeTest : ::testing::Test {
    Clock clock{60};
    SceneObject& object = clock.test.Box("Ice", {500, 500});
    Image& image = *object.GetComponent<Image>();
    Fade& fade = object.AddComponent<Fade>();
    int complete = 0;

    FadeTest()
    {
        image.color = Color::FromBytes(200, 220, 255);
        fade.transitionTime = 3;
        fade.fadeComplete.AddListener([this] { ++complete; });
        clock.Frames(2);  // frame 0 lasts no time
    }
    // Presses, lets the clock run for the given time and releases. The target is counted from the
    // present moment, so one test can hold several times in a row.
    void Hold(double seconds)
    {
        fade.StartFadeOut();
        clock.RunUntil(clock.Now() + seconds);
        fade.StopFading();
    }
};

TEST_F(FadeTest, FadesOnlyWhileHeldAndCompletesOneFrameAfterTheEnd)
{
    Hold(1);
    float afterFirst = image.color.a;
    EXPECT_LT(afterFirst, 1);
    EXPECT_GT(afterFirst, 0.5f);
    EXPECT_NEAR(fade.TimeRemainingToHold(), 2, 1e-4);
    clock.Frames(60);
    EXPECT_EQ(image.color.a, afterFirst) << "a release freezes the fade";

    // The second hold eases from where the first stopped over the two seconds left.
    fade.StartFadeOut();
    int frames = 0;
    // 0.02 is the alpha at which the fade ends, and it is compared exactly because the last step
    // writes that value itself. Two seconds at 60 fps are 120 steps, the first of them inside the
    // start call, which leaves the 119 frames expected below. The limit of 500 ends the loop if
    // the value never appears.
    while (image.color.a != 0.02f && frames < 500) {
        clock.Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 119) << "the end is written as two seconds of holding are reached";
    EXPECT_EQ(complete, 0);
    clock.Frame();
    EXPECT_EQ(complete, 1);
    EXPECT_NEAR(image.color.r, 200 / 255.0f, 1e-6) << "only the alpha fades";
    clock.Frame();
    fade.StopFading();
    // The button was held beyond the three seconds, so the time left has dropped below zero. The
    // next hold starts from this state and must neither restart the fade nor raise the event
    // again.
    EXPECT_LT(fade.TimeRemainingToHold(), 0);

    // Held past the end: a new press changes nothing and raises nothing.
    Hold(1);
    EXPECT_EQ(image.color.a, 0.02f);
    EXPECT_EQ(complete, 1);
}

// The start call takes its first step at once, so alpha has dropped before the release arrives.
// The release then has to end the routine, or the fade would go on without being held.
TEST_F(FadeTest, APressAndReleaseInOneFrameStillMovesOneStep)
{
    fade.StartFadeOut();
    fade.StopFading();
    EXPECT_LT(image.color.a, 1);
    clock.Frames(30);
    EXPECT_EQ(clock.test.world.Routines().RunningCount(fade), 0u);
    EXPECT_EQ(complete, 0);
}

// If the second press added a fade beside the first, two routines would run and the event could
// come twice. The 300 frames are 5 s, well over the two seconds still to be held.
TEST_F(FadeTest, AReleaseAndPressInOneFrameLeaveOneFade)
{
    Hold(1);
    fade.StartFadeOut();
    fade.StopFading();
    fade.StartFadeOut();
    EXPECT_EQ(clock.test.world.Routines().RunningCount(fade), 1u);
    clock.Frames(300);
    EXPECT_EQ(complete, 1);
}

TEST(FadeWithoutImage, ChangesNothingAndRaisesNothing)
{
    Clock clock(60);
    auto& fade = clock.test.world.CreateObject("Nothing").AddComponent<Fade>();
    fade.transitionTime = 0.5f;
    int complete = 0;
    fade.fadeComplete.AddListener([&] { ++complete; });
    clock.Frame();
    fade.StartFadeOut();
    clock.Frames(120);
    EXPECT_EQ(complete, 0);
    EXPECT_EQ(clock.test.world.Routines().RunningCount(), 0u);
}

// --- Delayer ------------------------------------------------------------------------------

TEST(DelayerTest, RaisesOnceTheDelayHasPassedAtEveryFrameRate)
{
    struct Case {
        float delay;
        int calls;
    };
    for (double rate : frameRates)
        for (Case c : {Case{1.5f, 1}, Case{0, 2}, Case{-3, 1}}) {
            SCOPED_TRACE(RateName(rate) + ", delay " + std::to_string(c.delay));
            Clock clock(rate);
            auto& delayer = clock.test.world.CreateObject("Timer").AddComponent<Delayer>();
            delayer.delayTime = c.delay;
            std::vector<double> raised;
            delayer.delayedAction.AddListener([&] { raised.push_back(clock.Now()); });
            clock.Frame();
            // Frame 0 has no duration, so this is 0, and the next frame's time equals 1 / rate
            // without rounding. That is why the check for short delays can compare exactly.
            double started = clock.Now();
            long frame = clock.test.world.FrameCount();
            for (int i = 0; i < c.calls; ++i)
                delayer.StartDelayEvent();
            clock.RunUntil(started + 3);
            ASSERT_EQ(raised.size(), static_cast<std::size_t>(c.calls));
            double due = std::max(0.0, static_cast<double>(c.delay));
            for (double at : raised) {
                // The event may not come early and may be late by at most one frame. At 60 fps a
                // delay of 1.5 s is due on frame 90, and the small margins absorb rounding in the
                // summed clock.
                EXPECT_GE(at + 1e-7, started + due);
                EXPECT_LT(at, started + due + 1 / rate + 1e-7) << "on the first frame past the delay";
            }
            if (c.delay <= 0) {
                EXPECT_EQ(raised.front(), started + 1 / rate) << "the next frame, frame " << frame + 1;
            }
        }
}

// --- FrameSequencer -------------------------------------------------------------------------

struct SequencerTest : ::testing::Test {
    Clock clock{60};
    Picture a = clock.test.resources.LoadPicture("Pictures/Ui/white");
    Picture b = clock.test.resources.LoadPicture("Pictures/Ui/win_burst");
    // MakeObject uses the clock, so the clock has to stay declared above this member, and the
    // image below it is taken from the object it returns.
    SceneObject& object = MakeObject();
    Image& image = *object.GetComponent<Image>();
    FrameSequencer* sequencer = nullptr;
    int finished = 0;

    SceneObject& MakeObject()
    {
        // Built inactive, so that the settings are in before the first enabling.
        auto& made = clock.test.Box("Flipbook", {500, 500});
        made.SetActive(false);
        return made;
    }
    void Begin(std::vector<Picture> sprites, bool endless)
    {
        sequencer = &object.AddComponent<FrameSequencer>();
        sequencer->objectSprites = std::move(sprites);
        sequencer->frameDelay = 0.5f;
        sequencer->endlessAnimation = endless;
        sequencer->animationFinished.AddListener([this] { ++finished; });
        // Frame 0 passes while the object is still inactive, so the sequence starts at time 0 and
        // the frame after the enabling is the first with a duration.
        clock.Frame();
        object.SetActive(true);  // the enabling starts the sequence
    }
};

// Picture i is due i × 0.5 s after the start, and the event comes together with the last one, with
// no further delay after it. For two pictures that is a on the next frame, then b and the event by
// 0.5 s plus one frame.
TEST_F(SequencerTest, ShowsEachPictureInTurnAndFinishesOnTheLast)
{
    Begin({a, b}, false);
    clock.Frame();
    EXPECT_EQ(image.picture, a) << "the first picture on the next frame";
    clock.RunUntil(0.45);
    EXPECT_EQ(image.picture, a);
    EXPECT_EQ(finished, 0);
    clock.RunUntil(0.5 + 1.0 / 60);
    EXPECT_EQ(image.picture, b);
    EXPECT_EQ(finished, 1);
    clock.Frames(120);
    EXPECT_EQ(finished, 1);
    // Each call schedules the whole list once more.
    sequencer->StartFrameAnimation();
    clock.Frames(60);
    EXPECT_EQ(finished, 2);
}

// The end is recognised by comparing pictures and not positions in the list. With a, b, a the
// event is therefore raised twice, by the a at the start and by the a due at 1 s.
TEST_F(SequencerTest, EveryOccurrenceOfTheLastPictureIsFinal)
{
    Begin({a, b, a}, false);
    clock.Frame();
    EXPECT_EQ(finished, 1) << "the first A is the same picture as the last";
    clock.RunUntil(1 + 1.0 / 60);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(image.picture, a);
}

TEST_F(SequencerTest, AnEndlessSequenceStartsOverAfterTheLastPicture)
{
    Begin({a, b}, true);
    // A cycle is (n − 1) × frameDelay from one showing of the last picture
    // to the next, and the last picture shows for one frame only, as the
    // new cycle's first picture has no delay.
    std::vector<double> showsB;
    while (clock.Now() < 3) {
        clock.Frame();
        // Counts a new showing of b when the last one is over 0.1 s old. Otherwise the picture
        // must not be b, except at the very moment just recorded, which proves that b lasts a
        // single frame. The test for b comes first in that condition, so back() is not reached
        // while the list is empty.
        if (image.picture == b && (showsB.empty() || clock.Now() - showsB.back() > 0.1))
            showsB.push_back(clock.Now());
        else
            EXPECT_TRUE(image.picture != b || clock.Now() - showsB.back() < 1e-9);
        EXPECT_LE(clock.test.world.Routines().RunningCount(*sequencer), 2u) << "one cycle at a time";
    }
    // With two pictures a cycle is (2 − 1) × 0.5 s, so b appears at about 0.5, 1.0, 1.5, 2.0, 2.5
    // and 3.0 s.
    ASSERT_EQ(showsB.size(), 6u);
    for (std::size_t i = 1; i < showsB.size(); ++i)
        EXPECT_NEAR(showsB[i] - showsB[i - 1], 0.5, 1e-6);
    EXPECT_EQ(finished, 0);
}

TEST_F(SequencerTest, NoPicturesOrNoImageDoNothing)
{
    Begin({}, true);
    clock.Frames(120);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(clock.test.world.Routines().RunningCount(), 0u);

    // CreateObject gives an object without an image, unlike the Box used by the fixture. It is
    // made inactive first, so that the pictures and the endless flag are set before the enabling
    // starts the sequence.
    auto& bare = clock.test.world.CreateObject("Bare");
    bare.SetActive(false);
    auto& lonely = bare.AddComponent<FrameSequencer>();
    lonely.objectSprites = {a, b};
    lonely.endlessAnimation = true;
    int lonelyFinished = 0;
    lonely.animationFinished.AddListener([&] { ++lonelyFinished; });
    bare.SetActive(true);
    clock.Frames(120);
    EXPECT_EQ(lonelyFinished, 0);
    EXPECT_EQ(clock.test.world.Routines().RunningCount(lonely), 0u) << "a sequence without an image never restarts";
}

// --- RotateAnimation -----------------------------------------------------------------------

TEST(RotateAnimationTest, TurnsByTimeAtEveryFrameRate)
{
    for (double rate : frameRates) {
        SCOPED_TRACE(RateName(rate));
        Clock clock(rate);
        auto& object = clock.test.world.CreateObject("Wheel");
        auto& spin = object.AddComponent<RotateAnimation>();
        clock.Frame();
        clock.RunUntil(3);
        // No speed is set, so this relies on the default: 150 degrees in 3 s is 50 degrees per
        // second. Frame 0 has no duration and adds no turn.
        EXPECT_NEAR(object.LocalRotation(), 150, 1e-2);
        spin.rotationSpeed = -100;
        clock.RunUntil(6);
        // 150 − 300 wraps to 210: kept within one turn.
        EXPECT_NEAR(object.LocalRotation(), 210, 1e-2);
    }
}

TEST(RotateAnimationTest, StopsAtTheFirstFrameWithinToleranceOfTheLimit)
{
    struct Case {
        const char* name;
        int limit;
        float tolerance;
        float startAngle;
        float stopsFrom;  // the angle reached must be at least this; -1: it never stops
    };
    // The spin stops inside limit ± tolerance. For 90 ± 10 the window opens at 80, and one frame
    // turns 50/60 = 0.83 degrees, so the stop lies between 80 and 80.83. Angles are kept within 0
    // to 360, so −90 ± 10 is never met, while −90 ± 100 reaches up to 10 and holds the object at
    // its starting 0.
    const Case cases[] = {
        {"Ninety", 90, 10, 0, 80},
        {"NegativeLimitIsNeverReached", -90, 10, 0, -1},
        {"WideToleranceCoversTheGap", -90, 100, 0, 0},
        {"AlreadyThere", 45, 5, 44, 44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clock clock(60);
        auto& object = clock.test.world.CreateObject("Hand");
        object.SetLocalRotation(c.startAngle);
        auto& spin = object.AddComponent<RotateAnimation>();
        spin.rotationLimit = c.limit;
        spin.tolerance = c.tolerance;
        clock.Frame();
        std::vector<float> angles;
        // 600 frames are 10 s, or 500 degrees at the default speed. That is more than a full turn,
        // so a spin that has not stopped by then has passed over every part of the circle.
        for (int i = 0; i < 600; ++i) {
            clock.Frame();
            angles.push_back(object.LocalRotation());
        }
        // A turning object changes by 0.83 degrees a frame, so two equal readings in a row mean
        // that it has stopped.
        bool stopped = angles[598] == angles[599];
        EXPECT_EQ(stopped, c.stopsFrom >= 0);
        if (!stopped)
            continue;
        float final = angles.back();
        EXPECT_GE(final, c.stopsFrom - 1e-3);
        EXPECT_LT(final, c.stopsFrom + 50.0f / 60 + 1e-3) << "no further than one frame's turn";
        // Turned out of the window by something else, it turns again.
        object.SetLocalRotation(final + 180);
        clock.Frame();
        EXPECT_NE(object.LocalRotation(), final + 180);
    }
}

// --- finished events in a scene ---------------------------------------------------------------

struct EventLog : Component {
    std::vector<std::pair<std::string, double>> notes;
    void Note(const std::string& what) { notes.emplace_back(what, Object().OwnerWorld().GameTime()); }
};

TEST(AnimationScene, FinishedEventsChainThroughSceneBindingsInOrder)
{
    Clock clock(60);
    ResourceStore scenes(OUTWIT_TEST_DATA "/scenes");
    ComponentTypes types;
    RegisterEngineComponents(types);
    RegisterAnimationComponents(types);
    // The log's type has to be registered before the scene is loaded, since the loader builds
    // components from the names known to `types`.
    types.Add<EventLog>("EventLog").Operation("Note", &EventLog::Note);
    clock.test.world.SetTypes(&types);
    clock.test.UseServices({.resources = &scenes});
    SceneLoader loader(clock.test.world, scenes, types);
    auto loaded = loader.LoadScene("AnimationChain");
    ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front().Describe();
    clock.test.world.AdoptRoots(std::move(loaded.roots));
    clock.Frame();

    double started = clock.Now();
    // This one call is the only push from the test. The scaling, the picture sequence and the
    // movement are each started by the finished event before them, through bindings held in the
    // scene.
    clock.test.world.FindByPath("Timer")->GetComponent<Delayer>()->StartDelayEvent();
    // The expected times add up to 0.5 + 0.3 + 0.25 + 0.4 = 1.45 s, so 4 s leaves room for the
    // whole chain and for an extra event, which the exact comparison of the order would then
    // catch.
    clock.RunUntil(started + 4);

    const auto& notes = clock.test.world.FindByPath("Log")->GetComponent<EventLog>()->notes;
    std::vector<std::string> order;
    for (auto& [what, when] : notes)
        order.push_back(what);
    // Fatal on purpose: the checks below index four notes and would read past the end of a shorter
    // list.
    ASSERT_EQ(order, (std::vector<std::string>{"delayed", "scaled", "sequenced", "animated"}));
    double frame = 1.0 / 60;
    // Each one follows the one before by its own time, give or take a frame (and a fixed step).
    EXPECT_NEAR(notes[0].second - started, 0.5, frame);
    EXPECT_NEAR(notes[1].second - notes[0].second, 0.3, frame);
    EXPECT_NEAR(notes[2].second - notes[1].second, 0.25, frame);
    // The animator moves on fixed steps while the others run on frames, so its start and end can
    // each fall between frames. The wider tolerance is one frame plus one step, about 0.037 s.
    EXPECT_NEAR(notes[3].second - notes[2].second, 0.4 + frame, frame + fixedStep);
    EXPECT_EQ(clock.test.world.FindByPath("Heart")->LocalScale(), (Vector3{3, 3, 0}));
    EXPECT_FLOAT_EQ(clock.test.world.FindByPath("Slider")->Position().y, 150);
}
}
