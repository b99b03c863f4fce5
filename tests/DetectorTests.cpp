// The tap and hold detectors at their edges: tap sequences around the time
// threshold, holds just short of and past the required time, two objects
// held at once, a click told from the smallest drag, stepping through
// objects, gestures during a drag, and the alpha tolerance of a picture.
// Pointer-driven detectors get real pointer input through the frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseName.h"
#include "TestWorld.h"
#include "detection/AdvancedEventTriggerDetection.h"
#include "detection/ObjectIterator.h"
#include "detection/RaycastAlphaToleranceSetter.h"
#include "detection/SwipeAreaGestureManager.h"
#include "detection/TapAndHold.h"
#include "detection/TapDetection.h"
#include "detection/TapHoldWaitDetection.h"
#include "platform/Image.h"
#include "platform/PointerEventTrigger.h"
#include "platform/UiHits.h"

namespace {
// Drives the detector components inside a TestWorld and compares what they raise with an expected
// sequence. Tests place objects with Area, hand pointer input to the world, then step it, because
// the input is dispatched during the step that follows. Listeners append words to the shared log,
// so one comparison checks which events came, how many and in what order. The derived fixtures add
// the component under test, wire its events and run one frame before the test body starts. Where
// held time matters, tests give input and frame lengths themselves instead of using the helpers
// with their fixed 1/60 s.
struct DetectorTest : ::testing::Test {
    TestWorld test;
    std::vector<std::string> log;

    // An object that catches hits over its rectangle.
    SceneObject& Area(const char* name, Vector2 centre, Vector2 size)
    {
        // The Image is what makes the rectangle catch hits. Areas created later lie in front of
        // earlier ones, so tests that overlap them depend on the order of creation.
        SceneObject& object = test.world.CreateObject(name);
        object.SetLocalPosition({centre.x, centre.y, 0});
        object.SetSize(size);
        object.AddComponent<Image>();
        return object;
    }
    // A listener that writes what happened into the log.
    auto Note(std::string what)
    {
        // The text is captured by copy because the listener is called long after this function has
        // returned.
        return [this, what] { log.push_back(what); };
    }
    // Each pointer action in a frame of its own.
    void Press(Vector2 at, int finger = 0, bool touch = false)
    {
        test.world.Input().Press(finger, at, touch);
        Frame();
    }
    void Move(Vector2 to, int finger = 0)
    {
        test.world.Input().Move(finger, to);
        Frame();
    }
    void Release(Vector2 at, int finger = 0)
    {
        test.world.Input().Release(finger, at);
        Frame();
    }
    void Frame(double seconds = 1.0 / 60) { test.world.Step(seconds); }
    void Frames(int count, double seconds) { test.Frames(count, seconds); }
};
}

// --- TapDetection ------------------------------------------------------------------

struct TapSequenceCase {
    const char* name;
    // timeThreshold and multipleTapNumber are the same for all cases; a case varies the kind of
    // tap, whether it is right, and the spacing.
    TapType type;
    bool isAnswer;
    double frameSeconds;
    // Frames before each tap.
    std::vector<int> framesBefore;
    // Per tap: '-' nothing, 'C' OnComplete, 'M' OnMistake.
    std::string raised;
};

// WithParamInterface adds the parameter to the existing fixture. TestWithParam would bring in a
// second testing::Test base beside the one from DetectorTest.
class TapSequenceTest
    : public DetectorTest
    , public ::testing::WithParamInterface<TapSequenceCase> { };

TEST_P(TapSequenceTest, RaisesOnTheTapsThatMakeASequence)
{
    // The result is a string with one character per tap, so a case shows not just what was raised
    // but on which tap.
    const TapSequenceCase& c = GetParam();
    auto& tap = test.world.CreateObject("Bottle").AddComponent<TapDetection>();
    tap.tapType = c.type;
    tap.isAnswer = c.isAnswer;
    tap.multipleTapNumber = 3;
    tap.timeThreshold = 0.5f;
    std::string raised;
    // The listeners overwrite the last character, so the '-' for a tap must be appended before Tap
    // is called, and the events must come from within that call.
    tap.OnComplete.AddListener([&] { raised.back() = 'C'; });
    // A mistake on a tap that has already raised something writes '!', which matches no expected
    // string, so a second event cannot pass unnoticed.
    tap.OnMistake.AddListener([&] { raised.back() = raised.back() == '-' ? 'M' : '!'; });
    Frame();
    // The gap before a tap is its frame count times the frame length: 3 frames of 0.1 s give 0.3 s
    // and continue a sequence, 6 give 0.6 s and start over. The first entry precedes the first
    // tap, so it separates nothing. With {4, 5, 4, 4} at 0.125 s the second gap is 0.625 s, so the
    // second tap counts as the first and the fourth completes.
    for (int frames : c.framesBefore) {
        Frames(frames, c.frameSeconds);
        raised += '-';
        tap.Tap();
    }
    EXPECT_EQ(raised, c.raised);
}

// The timer is a float sum of frame times: with frames of 0.125 s a gap of
// 0.5 s sums to exactly 0.5 (0.05 s frames would sum to just over it).
INSTANTIATE_TEST_SUITE_P(MultipleOfThreeWithinHalfASecond, TapSequenceTest,
    ::testing::Values(TapSequenceCase{"ThirdQuickTapCompletes", TapType::Multiple, true, 0.1, {3, 3, 3}, "--C"},
        TapSequenceCase{"FourthQuickTapRaisesNothing", TapType::Multiple, true, 0.1, {3, 3, 3, 3}, "--C-"},
        TapSequenceCase{"APauseBeforeTheThirdTapStartsOver", TapType::Multiple, true, 0.1, {3, 3, 6}, "---"},
        TapSequenceCase{"TheTapAfterAPauseCountsAsTheFirst", TapType::Multiple, true, 0.1, {3, 3, 6, 3, 3}, "----C"},
        TapSequenceCase{"AGapOfExactlyTheThresholdContinues", TapType::Multiple, true, 0.125, {4, 4, 4}, "--C"},
        TapSequenceCase{"AGapOneFramePastTheThresholdStartsOver", TapType::Multiple, true, 0.125, {4, 5, 4, 4}, "---C"},
        TapSequenceCase{"AWrongSequenceIsOneMistake", TapType::Multiple, false, 0.1, {3, 3, 3, 3}, "--M-"},
        TapSequenceCase{"SingleWrongTapsAreEachAMistake", TapType::Singele, false, 0.1, {1, 20, 1}, "MMM"},
        TapSequenceCase{"SingleRightTapsEachComplete", TapType::Singele, true, 0.1, {1, 1}, "CC"}),
    CaseName());

TEST_F(DetectorTest, SetIsAnswerTurnsTheNextTapIntoACompletion)
{
    // Neither tapType nor isAnswer is set here: the test relies on the defaults, under which each
    // tap is a mistake by itself.
    auto& tap = test.world.CreateObject("Snail").AddComponent<TapDetection>();
    tap.OnComplete.AddListener(Note("complete"));
    tap.OnMistake.AddListener(Note("mistake"));
    Frame();
    tap.Tap();
    tap.Tap();
    tap.SetIsAnswer(true);
    // Checked between the switch and the next tap, to show that SetIsAnswer raises nothing on its
    // own. The same holds for switching back below.
    EXPECT_EQ(log, (std::vector<std::string>{"mistake", "mistake"}));
    tap.Tap();
    tap.SetIsAnswer(false);
    EXPECT_EQ(log, (std::vector<std::string>{"mistake", "mistake", "complete"}));
}

// --- TapHoldWaitDetection --------------------------------------------------------

struct HoldTest : DetectorTest {
    // Members are initialised in the order they are declared, so ice must stay above hold, which
    // is added to it.
    SceneObject& ice = Area("Ice", {500, 500}, {200, 200});
    TapHoldWaitDetection& hold = ice.AddComponent<TapHoldWaitDetection>();
    // Stays -1 until the timer finishes, a value no frame count takes.
    long finishedAt = -1;

    HoldTest()
    {
        hold.requiredHoldTime = 2;
        hold.onPointerDown.AddListener(Note("down"));
        hold.onPointerUp.AddListener(Note("up"));
        // The frame number is noted along with the event because the log alone gives the order but
        // not the moment.
        hold.onTimerFinished.AddListener([this] {
            log.push_back("finished");
            finishedAt = test.world.FrameCount();
        });
        Frame();
    }
};

TEST_F(HoldTest, LettingGoJustBeforeTheTimeOnlyRaisesDownAndUp)
{
    // Input is given directly, since the Press helper would run a frame of 1/60 s and add that to
    // the held time.
    test.world.Input().Press(0, {500, 500});
    Frame(0.1);
    // 1.9 s of holding: the press frame and 18 more.
    Frames(18, 0.1);
    // The release is dispatched in the next step. If that frame still counted as holding, the sum
    // would come to about 2 s, right at the limit.
    test.world.Input().Release(0, {500, 500});
    Frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
    // A new hold counts from zero again.
    test.world.Input().Press(0, {500, 500});
    // The press frame is among these 19, so this is another 1.9 s. Had the first hold's time been
    // kept, the total of 3.8 s would have finished the timer.
    Frames(19, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "down"}));
}

TEST_F(HoldTest, AFullHoldFinishesOnceAtTheFirstFramePastTheTime)
{
    // Frames of 0.125 s sum exactly. The frame of the press counts: its
    // Update adds its time once the press has been dispatched.
    test.world.Input().Press(0, {500, 500});
    Frame(0.125);
    // Read after the press frame's step, this is that frame's own number.
    long pressFrame = test.world.FrameCount();
    Frames(15, 0.125);
    EXPECT_EQ(log, (std::vector<std::string>{"down"})) << "16 frames: exactly 2 s held, not yet past";
    Frame(0.125);
    // The press frame is the first of 17, so the 17th has number pressFrame + 16. Its sum is 2.125
    // s, the first above 2; equality at 2 s is not enough.
    EXPECT_EQ(finishedAt, pressFrame + 16);
    // Holding on to 3 s raises nothing more; the release still comes.
    Frames(7, 0.125);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "finished"}));
    test.world.Input().Release(0, {500, 500});
    Frame(0.125);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "finished", "up"}));
}

// --- TapAndHold ---------------------------------------------------------------------

struct TwoHolesTest : DetectorTest {
    // The two rectangles do not overlap, so a press reaches one hole alone.
    SceneObject& left = Area("HoleLeft", {380, 800}, {120, 120});
    SceneObject& right = Area("HoleRight", {700, 1120}, {120, 120});
    TapAndHold& both = test.world.CreateObject("Barrel").AddComponent<TapAndHold>();

    TwoHolesTest()
    {
        both.OnComplete.AddListener(Note("complete"));
        Wire(left, &TapAndHold::SetObject1Pressed);
        Wire(right, &TapAndHold::SetObject2Pressed);
        Frame();
    }
    // The wiring of the scene: press and release entries on each hole.
    void Wire(SceneObject& hole, void (TapAndHold::*set)(bool))
    {
        // The member pointer chooses which of the two flags this hole drives, so both holes share
        // the same wiring.
        auto& trigger = hole.AddComponent<PointerEventTrigger>();
        TapAndHold* target = &both;
        // The flag is set before CheckAnswer, so the check already sees this press. In the other
        // order the second finger would complete nothing until something checked again.
        trigger.pointerDown.AddListener([target, set](const PointerEvent&) {
            (target->*set)(true);
            target->CheckAnswer();
        });
        // Letting go clears the flag without a check, because a release cannot bring the two
        // presses together.
        trigger.pointerUp.AddListener([target, set](const PointerEvent&) { (target->*set)(false); });
    }
};

TEST_F(TwoHolesTest, OneHoleAfterTheOtherDoesNotComplete)
{
    Press({380, 800});
    Release({380, 800});
    Press({700, 1120});
    // The second press has already run a check; this one shows that asking again does not change
    // the answer while just one hole is held.
    both.CheckAnswer();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(both.isObject1Pressed);
    EXPECT_TRUE(both.isObject2Pressed);
}

TEST_F(TwoHolesTest, TwoFingersHoldingBothCompleteOnce)
{
    Press({380, 800}, 0);
    Press({700, 1120}, 1);
    EXPECT_EQ(log, std::vector<std::string>{"complete"});
    // Asks again while both are held, then lifts and presses one finger. Either would add a second
    // entry if completion could repeat.
    both.CheckAnswer();
    Release({700, 1120}, 1);
    Press({700, 1120}, 1);
    EXPECT_EQ(log, std::vector<std::string>{"complete"});
}

// --- SwipeAreaGestureManager ------------------------------------------------------

struct SwipeCase {
    const char* name;
    Vector2 press;
    Vector2 release;
    // The single log entry expected; a click that hits neither object expects an empty log.
    const char* raised;  // nullptr: nothing
    bool touch = false;  // a fingertip, with the tap slop, instead of the mouse
    float dpi = 420;
};

class SwipeAreaTest
    : public DetectorTest
    , public ::testing::WithParamInterface<SwipeCase> { };

TEST_P(SwipeAreaTest, TellsAClickOnTheRightObjectFromAnyOtherRelease)
{
    // Latch spans x from 250 to 350 and Pane from 550 to 650, both under a swipe area from 150 to
    // 750. A click at x = 450 therefore lands on the swipe area with neither object beneath it.
    SceneObject& right = Area("Latch", {300, 300}, {100, 100});
    Area("Pane", {600, 300}, {100, 100});
    // Over both, drawn last: the objects beneath are hit number 1.
    auto& swipe = Area("SwipeArea", {450, 300}, {600, 200}).AddComponent<SwipeAreaGestureManager>();
    swipe.objectNeededToClick = &right;
    swipe.userClickedOnRightObject.AddListener(Note("right"));
    swipe.userClickedOnWrongObject.AddListener(Note("wrong"));
    swipe.userDragged.AddListener(Note("dragged"));
    // The slop in pixels follows from the dpi, so it is set before the press. At 420 dpi it is 21
    // pixels: a move of (15, 15) is about 21.2 long and counts as a drag, though each axis alone
    // is below the limit. At 160 dpi it is 8, so 10 pixels are too many.
    test.world.Device().dpi = GetParam().dpi;
    Frame();
    Press(GetParam().press, 0, GetParam().touch);
    // No Move comes between, so the release itself carries the new position.
    Release(GetParam().release);
    std::vector<std::string> expected;
    if (GetParam().raised)
        expected.push_back(GetParam().raised);
    EXPECT_EQ(log, expected);
}

INSTANTIATE_TEST_SUITE_P(Releases, SwipeAreaTest,
    ::testing::Values(SwipeCase{"OnePixelAwayIsADragEvenOverTheRightObject", {300, 300}, {301, 300}, "dragged"},
        SwipeCase{"AWipeIsADrag", {200, 300}, {700, 300}, "dragged"},
        SwipeCase{"AClickOverTheRightObject", {300, 300}, {300, 300}, "right"},
        SwipeCase{"AClickOverAnotherObject", {600, 300}, {600, 300}, "wrong"},
        SwipeCase{"AClickOverNothingBeneath", {450, 300}, {450, 300}, nullptr},
        // A fingertip rolls while it taps: 0.05 inch, 21 pixels at 420 dpi, 8 at 160.
        SwipeCase{"ATouchThatRollsAPixelIsAClick", {300, 300}, {301, 302}, "right", true},
        SwipeCase{"ATouchWithinTheSlopIsAClick", {300, 300}, {320, 300}, "right", true},
        SwipeCase{"ATouchJustPastTheSlopIsADrag", {300, 300}, {315, 315}, "dragged", true},
        SwipeCase{"TheSlopIsPhysicalSoFewerPixelsOnACoarserScreen", {300, 300}, {310, 300}, "dragged", true, 160},
        SwipeCase{"ATouchWipeIsADrag", {200, 300}, {700, 300}, "dragged", true}),
    CaseName());

// --- ObjectIterator -----------------------------------------------------------------

struct IteratorTest : DetectorTest {
    ObjectIterator& iterator = test.world.CreateObject("Moon").AddComponent<ObjectIterator>();
    // The fixture's own list, so Shown can still look at the objects after a test empties the
    // iterator's.
    std::vector<SceneObject*> phases;

    void Phases(int count)
    {
        for (int i = 0; i < count; ++i) {
            SceneObject& phase = test.world.CreateObject("Phase" + std::to_string(i), &iterator.Object());
            // The iterator starts from the state of a scene in which just the first object is
            // shown.
            phase.SetActive(i == 0);
            phases.push_back(&phase);
        }
        iterator.iterationObjects = phases;
        iterator.iterationFinished.AddListener(Note("finished"));
        Frame();
    }
    // The indices of the phases shown, then whether the last call finished.
    std::string Shown() const
    {
        // Every active object adds its index, so a step that forgot to hide the previous one would
        // read "01" instead of "1".
        std::string shown;
        for (std::size_t i = 0; i < phases.size(); ++i)
            if (phases[i]->ActiveSelf())
                shown += std::to_string(i);
        return shown;
    }
};

TEST_F(IteratorTest, ThreeObjectsStepToTheLastAndFinishOnce)
{
    Phases(3);
    std::vector<std::string> shown;
    for (int call = 0; call < 3; ++call) {
        iterator.MakeNextObjectActive();
        // The log keeps its entry, so the suffix also appears on the third call; the size check
        // below is what proves that finishing was raised once.
        shown.push_back(Shown() + (log.empty() ? "" : "+" + log.back()));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2+finished", "2+finished"}));
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(IteratorTest, EndlessIterationCyclesWithoutTheFirstObject)
{
    Phases(3);
    iterator.endlessIteration = true;
    std::string shown;
    for (int call = 0; call < 5; ++call) {
        iterator.MakeNextObjectActive();
        shown += Shown();
    }
    // After index 2 the iterator goes back to 1, not 0, and a round never counts as finished.
    EXPECT_EQ(shown, "12121");
    EXPECT_TRUE(log.empty());
}

TEST_F(IteratorTest, FewerThanTwoObjectsGiveNothingToStepTo)
{
    Phases(1);
    iterator.MakeNextObjectActive();
    EXPECT_EQ(Shown(), "0");
    // First a single object, then none: both calls must return without changing or raising
    // anything.
    iterator.iterationObjects.clear();
    iterator.MakeNextObjectActive();
    EXPECT_TRUE(log.empty());
}

// --- AdvancedEventTriggerDetection --------------------------------------------------

struct GestureTest : DetectorTest {
    AdvancedEventTriggerDetection& gestures = Area("Card", {500, 500}, {300, 300}).AddComponent<AdvancedEventTriggerDetection>();

    GestureTest()
    {
        // These events pass a PointerEvent, so the listeners are written out instead of made by
        // Note, whose lambda takes no argument.
        gestures.clicked.AddListener([this](const PointerEvent&) { log.push_back("clicked"); });
        gestures.beginDrag.AddListener([this](const PointerEvent&) { log.push_back("beginDrag"); });
        gestures.drag.AddListener([this](const PointerEvent&) { log.push_back("drag"); });
        gestures.endDrag.AddListener([this](const PointerEvent&) { log.push_back("endDrag"); });
        Frame();
    }
};

TEST_F(GestureTest, APressAndReleaseIsOnlyAClick)
{
    Press({500, 500});
    Release({500, 500});
    EXPECT_EQ(log, std::vector<std::string>{"clicked"});
}

TEST_F(GestureTest, ADragRaisesOneDragPerMoveAndDropsTheClickThatEndsIt)
{
    Press({500, 500});
    // The first move raises beginDrag and a drag as well, which is why three moves give three
    // drags.
    Move({520, 500});
    Move({540, 500});
    Move({560, 510});
    // Released over the object: the platform reports a click inside the drag.
    Release({560, 510});
    EXPECT_EQ(log, (std::vector<std::string>{"beginDrag", "drag", "drag", "drag", "endDrag"}));
    // If this flag stayed set after the release, the plain tap below would be dropped as part of a
    // drag.
    EXPECT_FALSE(gestures.userIsDraggingObject);
    // The next plain tap is a click again.
    Press({500, 500});
    Release({500, 500});
    EXPECT_EQ(log.back(), "clicked");
}

// --- RaycastAlphaToleranceSetter -------------------------------------------------

TEST_F(DetectorTest, TheToleranceLetsHitsThroughTheClearPartsOfThePictureOnceStarted)
{
    // Both areas have the same rectangle, and Behind is created first, so it can be hit just where
    // Badge lets the point through.
    SceneObject& behind = Area("Behind", {500, 500}, {400, 400});
    SceneObject& badge = Area("Badge", {500, 500}, {400, 400});
    auto* image = badge.GetComponent<Image>();
    // A round badge: its corners are clear, its centre opaque.
    image->picture = test.resources.LoadPicture("Pictures/Ui/badge");
    badge.AddComponent<RaycastAlphaToleranceSetter>().tolerance = 0.5f;
    std::vector<UiHit> hits;
    // Returns the frontmost object at a point, or null when nothing is hit.
    auto front = [&](Vector2 at) {
        UiHits::Query(at, hits);
        return hits.empty() ? nullptr : hits.front().object;
    };
    EXPECT_EQ(image->minimumHitAlpha, 0.0f);
    EXPECT_EQ(front({310, 310}), &badge) << "the whole rectangle catches hits before the scene starts";
    // The setter passes its tolerance to the image in the first frame, so the hits before and
    // after this line differ.
    Frame();
    EXPECT_EQ(image->minimumHitAlpha, 0.5f);
    // The rectangle runs from 300 to 700, and this point is about 269 from its centre, outside a
    // circle of radius 200: it falls on a clear corner.
    EXPECT_EQ(front({310, 310}), &behind);
    EXPECT_EQ(front({500, 500}), &badge);
}
