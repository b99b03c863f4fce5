// The swipe and rub detectors: swipes against the 80-pixel threshold (at,
// just under, just over), sideways judged before up and down, the once-only
// guard; drag-end swipes and the judgement that stops at the first line that
// matches; rub strokes counted across direction changes. SwipeDetection gets
// real touches through the frame, as it polls them at fixed steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseName.h"
#include "TestWorld.h"
#include "detection/NewSwipeDetection.h"
#include "detection/RubDetection.h"
#include "detection/SwipeDetection.h"

namespace {
using Swipe = SwipeDetection::SwipeType;

// Each test gets its own world holding a single detector. A test sends touches with Stroke, then
// reads the trace through Logged and the event count in completions, so what was logged and what
// was raised are checked apart.
struct SwipeFixture : ::testing::Test {
    TestWorld test;
    SwipeDetection* detector = nullptr;
    int completions = 0;

    void SetUp() override
    {
        detector = &test.world.CreateObject("Swipe").AddComponent<SwipeDetection>();
        detector->OnComplete.AddListener([this] { ++completions; });
        // The new component goes through a frame before the first touch arrives.
        test.Frames(1);
    }
    // Press, three moves and a release, one frame each.
    void Stroke(Vector2 from, Vector2 to, double frameSeconds = 1.0 / 60)
    {
        // A frame follows each step of the stroke, so that press, moves and release are seen as
        // separate phases and do not fall together.
        test.world.Input().Press(0, from);
        test.Frames(1, frameSeconds);
        for (int i = 1; i <= 3; ++i) {
            // The float divisor matters: whole-number division would give 0, 0 and 1. A stroke
            // from x 500 to 419 passes 473 and 446 on its way.
            test.world.Input().Move(0, from + (to - from) * (i / 3.0f));
            test.Frames(1, frameSeconds);
        }
        test.world.Input().Release(0, to);
        test.Frames(1, frameSeconds);
        // Fixed steps catch up with the frames that ran none.
        test.Frames(2, frameSeconds);
    }
    std::vector<std::string> Logged() const
    {
        std::vector<std::string> lines;
        // Records of other kinds are left out, so unrelated tracing cannot upset the exact
        // comparisons.
        for (auto& record : test.world.TraceLog().OfKind("log"))
            lines.push_back(record.text);
        return lines;
    }
};

// The logged line and the completion are separate expectations, because a stroke in the wrong
// direction is still logged: RightIsNotLeft logs "right swipe" and completes nothing.
struct SwipeCase {
    const char* name;
    Swipe type;
    Vector2 from;
    Vector2 to;
    const char* logged;  // empty: nothing
    bool completes;
};

// The fixture is already a Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class SwipeJudgement
    : public SwipeFixture
    , public ::testing::WithParamInterface<SwipeCase> { };
}

TEST_P(SwipeJudgement, LogsTheDirectionAndCompletesOnTheAnswer)
{
    const SwipeCase& c = GetParam();
    detector->swipeType = c.type;
    // With the answer flag on in each row, the direction alone decides whether the stroke
    // completes.
    detector->isAnswer = true;
    Stroke(c.from, c.to);
    std::vector<std::string> expected;
    // An empty string leaves the list empty, which demands no log line at all and not one blank
    // line.
    if (*c.logged)
        expected.push_back(c.logged);
    EXPECT_EQ(Logged(), expected);
    EXPECT_EQ(completions, c.completes ? 1 : 0);
}

// The threshold is strict: 81 pixels left count, 80 and 79 do not. The diagonal goes 100 left and
// 200 up, both far enough, and is logged as left, so SwipeUp stays incomplete. The short diagonal
// is about 85 pixels long but 60 along each axis, and raises nothing: the axes are judged one by
// one.
INSTANTIATE_TEST_SUITE_P(Strokes, SwipeJudgement,
    ::testing::Values(SwipeCase{"UpIsUp", Swipe::SwipeUp, {500, 300}, {520, 500}, "up swipe", true},
        SwipeCase{"ADiagonalIsJudgedSidewaysFirst", Swipe::SwipeUp, {500, 300}, {400, 500}, "left swipe here", false},
        SwipeCase{"LeftJustOver", Swipe::SwipeLeft, {500, 500}, {419, 500}, "left swipe here", true},
        SwipeCase{"LeftAtTheThresholdIsNothing", Swipe::SwipeLeft, {500, 500}, {420, 500}, "", false},
        SwipeCase{"LeftJustUnder", Swipe::SwipeLeft, {500, 500}, {421, 500}, "", false},
        SwipeCase{"RightJustOver", Swipe::SwipeRight, {500, 500}, {581, 500}, "right swipe", true},
        SwipeCase{"RightIsNotLeft", Swipe::SwipeLeft, {500, 500}, {700, 500}, "right swipe", false},
        SwipeCase{"DownJustOver", Swipe::SwipeDown, {500, 500}, {500, 419}, "down swipe", true},
        SwipeCase{"DownAtTheThresholdIsNothing", Swipe::SwipeDown, {500, 500}, {500, 420}, "", false},
        SwipeCase{"AnyDirectionVertical", Swipe::AnyDirection, {500, 500}, {500, 600}, "swipe in any direction", true},
        SwipeCase{"AnyDirectionHorizontal", Swipe::AnyDirection, {500, 500}, {400, 500}, "swipe in any direction", true},
        SwipeCase{"AnyDirectionShortDiagonalIsNothing", Swipe::AnyDirection, {500, 500}, {560, 560}, "", false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(SwipeFixture, CompletesOnceAndOnlyWhileTheAnswer)
{
    // The answer flag is left at its default, and the first stroke shows that this means not the
    // answer.
    detector->swipeType = Swipe::SwipeUp;
    Stroke({500, 300}, {500, 500});
    EXPECT_EQ(completions, 0) << "not the answer yet";
    detector->SetIsAnswer(true);
    Stroke({500, 300}, {500, 500});
    EXPECT_EQ(completions, 1);
    Stroke({500, 300}, {500, 500});
    EXPECT_EQ(completions, 1) << "a second answer swipe raises nothing";
    // The once-only guard covers the event and not the log: three strokes leave three lines and
    // one completion.
    EXPECT_EQ(Logged(), std::vector<std::string>(3, "up swipe")) << "but is still logged";
}

// A frame that runs no fixed step must not swallow a touch's Began or Ended:
// each swipe is judged exactly once, whatever the frame rate.
class SwipeAtFrameRate
    : public SwipeFixture
    , public ::testing::WithParamInterface<int> { };

TEST_P(SwipeAtFrameRate, AQuickSwipeIsJudgedExactlyOnce)
{
    detector->swipeType = Swipe::SwipeRight;
    detector->isAnswer = true;
    const double frame = 1.0 / GetParam();
    // Six strokes of seven frames each, back to back, let the touches fall at different points
    // between fixed steps. The exact list below then catches a lost stroke as well as one judged
    // twice.
    for (int i = 0; i < 6; ++i)
        Stroke({200, 500}, {500, 500}, frame);
    EXPECT_EQ(Logged(), std::vector<std::string>(6, "right swipe"));
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, SwipeAtFrameRate, ::testing::Values(30, 60, 144), CaseName());

// --- NewSwipeDetection ---------------------------------------------------------

TEST(NewSwipeDetectionTest, TheFirstMatchingLineDecides)
{
    using Type = NewSwipeDetection::SwipeType;
    // The movement is the end of the drag minus its press; raised is the text the three listeners
    // build up together.
    struct Case {
        Type type;
        Vector2 movement;
        const char* raised;
    };
    // Left needs more than 160 pixels: -160 raises nothing, -161 does. For AnyDirection a plain
    // 300 to the left raises nothing, while {120, 120}, about 170 long, raises and {100, 100},
    // about 141 long, does not.
    const Case cases[] = {
        {Type::LeftAndRight, {-200, 0}, "left swipe"},
        {Type::LeftAndRight, {200, 0}, "right swipe"},
        {Type::LeftAndRight, {0, -200}, ""},
        {Type::SwipeLeft, {-160, 0}, ""},
        {Type::SwipeLeft, {-161, 0}, "left swipe"},
        {Type::SwipeRight, {-300, 0}, ""},
        {Type::SwipeUp, {0, 161}, "swipe"},
        {Type::SwipeDown, {0, -161}, "swipe"},
        {Type::SwipeDown, {-200, -200}, ""},
        {Type::AnyDirection, {-300, 0}, ""},
        {Type::AnyDirection, {120, 120}, "swipe"},
        {Type::AnyDirection, {100, 100}, ""},
    };
    for (const Case& c : cases) {
        // A new detector for each row keeps listeners and state from carrying over; it needs no
        // world, as the drag end is handed to it directly.
        NewSwipeDetection detector;
        detector.swipeType = c.type;
        std::string raised;
        // The listeners append to one string, so "left swipe" proves both events and their order,
        // the sided one before the general one.
        detector.swipeLeftCompleted.AddListener([&] { raised += "left "; });
        detector.swipeRightCompleted.AddListener([&] { raised += "right "; });
        detector.swipeCompleted.AddListener([&] { raised += "swipe"; });
        PointerEvent event;
        event.pressPosition = {540, 960};
        event.position = event.pressPosition + c.movement;
        detector.ItemDraggedEnd(event);
        EXPECT_EQ(raised, c.raised) << "type " << static_cast<int>(c.type) << ", movement " << c.movement.x << ", "
                                    << c.movement.y;
    }
}

TEST(NewSwipeDetectionTest, EveryQualifyingStrokeRaisesAgainAndACancelledOneNothing)
{
    NewSwipeDetection detector;
    int raised = 0;
    detector.swipeCompleted.AddListener([&] { ++raised; });
    PointerEvent event;
    event.pressPosition = {540, 960};
    // This is 240 pixels to the left, and the detector's default type has to accept it.
    event.position = {300, 960};
    detector.ItemDraggedEnd(event);
    detector.ItemDraggedEnd(event);
    EXPECT_EQ(raised, 2);
    // The positions stay those that have just raised twice, so the cancelled flag is the sole
    // difference.
    event.cancelled = true;
    detector.ItemDraggedEnd(event);
    EXPECT_EQ(raised, 2);
}

// --- RubDetection ---------------------------------------------------------------

TEST(RubDetectionTest, CountsStrokesPastTheThresholdFromTheLastCountedPoint)
{
    struct Case {
        const char* name;
        // Drag positions after a press at (0, 0); 'c' in `cancelAfter` cancels after that update.
        std::vector<Vector2> drags;
        // Must be as long as drags, because the loop reads it at each drag's index.
        std::string cancelAfter;  // one character per drag: 'c' or '-'
        int finishedAt;           // index of the drag that raises rubbingFinished, or -1
        int count;
    };
    // In ShortMovesAddUp, 50 is too short, 90 counts and becomes the new reference, 60 is 30 away
    // from it, and 0 and -90 are each 90 from the last counted point: three strokes, finished at
    // index 4. A cancel before the third stroke clears the count; after it the count runs on to 5.
    // The diagonal {60, 60} counts as about 85.
    const Case cases[] = {
        {"BackAndForth", {{81, 0}, {0, 0}, {81, 0}}, "---", 2, 3},
        {"ExactlyTheThresholdIsNotAStroke", {{80, 0}, {0, 0}, {80, 0}}, "---", -1, 0},
        {"ShortMovesAddUpAgainstTheSamePoint", {{50, 0}, {90, 0}, {60, 0}, {0, 0}, {-90, 0}}, "-----", 4, 3},
        {"ACancelStartsOver", {{81, 0}, {0, 0}, {81, 0}, {0, 0}}, "-c--", -1, 2},
        {"AfterFinishingACancelKeepsTheCountAndMoreRaiseNothing", {{81, 0}, {0, 0}, {81, 0}, {0, 0}, {81, 0}}, "--c--", 2, 5},
        {"DiagonalStrokesCountTheirLength", {{60, 60}, {0, 0}, {60, 60}}, "---", 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RubDetection rub;
        int finishedAt = -1;
        int finishes = 0;
        int current = 0;
        // The listener reads current at the moment of the event, so the loop has to set it before
        // it passes on the drag.
        rub.rubbingFinished.AddListener([&] {
            finishedAt = current;
            ++finishes;
        });
        PointerEvent event;
        event.pressPosition = {0, 0};
        rub.PointerDown(event);
        for (std::size_t i = 0; i < c.drags.size(); ++i) {
            current = static_cast<int>(i);
            event.position = c.drags[i];
            rub.ItemDragged(event);
            // The cancel comes after its drag has been counted, so "-c--" wipes two strokes and
            // the next two leave a count of 2.
            if (c.cancelAfter[i] == 'c')
                rub.RubbingCanceled();
        }
        EXPECT_EQ(finishedAt, c.finishedAt);
        // Rows that do not finish have no event at all, so this checks for repeats and leaves the
        // index to the line above.
        EXPECT_LE(finishes, 1);
        EXPECT_EQ(rub.timesUserDidRub, c.count);
    }
}

TEST(RubDetectionTest, APressDoesNotResetTheCount)
{
    RubDetection rub;
    int finished = 0;
    rub.rubbingFinished.AddListener([&] { ++finished; });
    PointerEvent event;
    // Each press makes one stroke of 100. The second and third end where the last counted point
    // was, so they count because the press moves the reference back to (0, 0), while the count
    // itself goes on to three.
    for (int press = 0; press < 3; ++press) {
        event.pressPosition = {0, 0};
        rub.PointerDown(event);
        event.position = {100, 0};
        rub.ItemDragged(event);
    }
    EXPECT_EQ(finished, 1);
}
