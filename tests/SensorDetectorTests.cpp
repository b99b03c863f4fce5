// The device and sensor detectors at their thresholds: shake, tilt,
// orientation, leaving the app, walking, and blowing into the microphone
// counted across frames. Each runs in a real frame loop, fed as the drivers
// feed the world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseName.h"
#include "TestWorld.h"
#include "detection/AppPauseDetection.h"
#include "detection/MicrophoneDetection.h"
#include "detection/OrientationDetection.h"
#include "detection/ShakeDetection.h"
#include "detection/StepCounter.h"
#include "detection/TiltDetection.h"
#include "engine/DeviceState.h"
#include "engine/LocalSteps.h"
#include "engine/MicrophoneSystem.h"

namespace {
// Sixty frames make one second of game time, so a one-second wait is still open after 59 frames
// (0.983 s) and over after 61.
constexpr double frame = 1.0 / 60;

// Listeners made by Note append to one shared log, so a test can check the order of events across
// components as well as how often each came. Nothing reaches a detector until Frames runs: a test
// sets the input, steps the loop, then reads the log.
struct SensorTest : ::testing::Test {
    TestWorld test;
    std::vector<std::string> log;

    // Puts each component on a new object of its own and returns a reference to it, so a test can
    // set its fields before the first frame runs it.
    template<typename T>
    T& Add()
    {
        return test.world.CreateObject("Detector").AddComponent<T>();
    }
    // The listener keeps its own copy of the text, since the parameter is gone by the time the
    // event is raised. The log is reached through the fixture, so the listener is good only while
    // the fixture lives.
    auto Note(std::string what)
    {
        return [this, what] { log.push_back(what); };
    }
    void Frames(int count) { test.Frames(count, frame); }
    // Matches whole entries, not parts of them: "sequence started" is not counted when asking for
    // "sequence".
    int Count(const std::string& what) const { return static_cast<int>(std::count(log.begin(), log.end(), what)); }
};
}

// --- ShakeDetection ---------------------------------------------------------------

struct ShakeCase {
    const char* name;
    std::vector<Vector3> readings;  // one a frame, after a quiet start
    // 0 or 1 in the cases below, as the detector completes a single time however many readings
    // qualify.
    int completions;
};

class ShakeTest
    : public SensorTest
    , public ::testing::WithParamInterface<ShakeCase> { };

TEST_P(ShakeTest, CompletesOnceAtTheFirstReadingAtOrOverTheThreshold)
{
    auto& shake = Add<ShakeDetection>();
    shake.OnComplete.AddListener(Note("complete"));
    // Past the first interval, so the first reading may count.
    Frames(30);
    // The reading is set before the frame that samples it. It also stays set afterwards, so a test
    // that runs more frames keeps feeding the last reading.
    for (Vector3 reading : GetParam().readings) {
        test.world.Input().SetAcceleration(reading);
        Frames(1);
    }
    EXPECT_EQ(Count("complete"), GetParam().completions);
}

// The length of the whole vector counts, compared as squares against 3.6 * 3.6 = 12.96. Two axes
// at 2.6 give 6.76 + 6.76 = 13.52 and pass though neither reaches 3.6 alone; 3.59 gives 12.89 and
// fails. The 40 strong frames last 0.67 s, long enough for several counted shakes, yet complete
// once.
INSTANTIATE_TEST_SUITE_P(Readings, ShakeTest,
    ::testing::Values(ShakeCase{"AtTheThreshold", {{3.6f, 0, 0}}, 1}, ShakeCase{"JustUnder", {{3.59f, 0, 0}}, 0},
        ShakeCase{"OverOnTwoAxes", {{2.6f, 2.6f, 0}}, 1}, ShakeCase{"AtRest", {{0, -1, 0}}, 0},
        ShakeCase{"ManyStrongFrames", std::vector<Vector3>(40, Vector3{-4, 0, 0}), 1}),
    CaseName());

TEST_F(SensorTest, ShakeThresholdIsSquaredWhenCreatedAndShakesAreSpacedOnRealTime)
{
    auto& object = test.world.CreateObject("Detector");
    auto& shake = object.AddComponent<ShakeDetection>();
    shake.OnComplete.AddListener(Note("complete"));
    // The square is already there before any frame has run, so it is worked out while the
    // component is being added.
    EXPECT_FLOAT_EQ(shake.sqrshakeDetectionThreshold, 3.6f * 3.6f);
    // With a limit of 100 in force, the reading of 4 below could not count. That it does shows the
    // comparison uses the stored square, 16 against 12.96, and not this field.
    shake.shakeDetectionThreshold = 100;  // too late to matter
    Frames(30);
    test.world.Input().SetAcceleration({4, 0, 0});
    Frames(1);
    // The value moves when a shake is counted and stands still in between, so it works as the mark
    // of the last counted shake and not as a running timer.
    float counted = shake.timeSinceLastShake;
    EXPECT_EQ(Count("complete"), 1);
    // Strong readings 0.1 s later are inside the interval and move nothing.
    Frames(6);
    EXPECT_FLOAT_EQ(shake.timeSinceLastShake, counted);
    // With the 6 frames before, 18 frames or 0.3 s have passed, which is beyond the interval. The
    // reading of 4 is still set, so another shake is counted and the mark moves, but the
    // completion is not raised again.
    Frames(12);
    EXPECT_GT(shake.timeSinceLastShake, counted);
    EXPECT_EQ(Count("complete"), 1);
}

// --- TiltDetection ----------------------------------------------------------------

struct TiltCase {
    const char* name;
    Vector3 reading;
    // Whether the event is expected at all; the test turns it into a count of 1 or 0.
    bool raised;
};

class TiltTest
    : public SensorTest
    , public ::testing::WithParamInterface<TiltCase> { };

TEST_P(TiltTest, RaisesOnceWhenTheScreenFacesUpWithItsTopEdgeDown)
{
    auto& tilt = Add<TiltDetection>();
    tilt.phoneTitledForwardUp.AddListener(Note("tilted"));
    test.world.Input().SetAcceleration(GetParam().reading);
    // Ten frames with the same reading, so an event raised on every matching frame would show up
    // as 10 and not 1.
    Frames(10);
    EXPECT_EQ(Count("tilted"), GetParam().raised ? 1 : 0);
}

// Both limits are strict and both must hold: y over 0.1 and z under -0.1. A y of exactly 0.1 fails
// with any z, 0.11 with -0.11 passes, and a z of 0.8 fails however large y is.
INSTANTIATE_TEST_SUITE_P(Readings, TiltTest,
    ::testing::Values(TiltCase{"Forward", {0, 0.2f, -0.5f}, true}, TiltCase{"TopEdgeAtTheLimit", {0, 0.1f, -0.5f}, false},
        TiltCase{"ScreenAtTheLimit", {0, 0.5f, -0.1f}, false}, TiltCase{"JustOverBoth", {0, 0.11f, -0.11f}, true},
        TiltCase{"Upright", {0, -1, 0}, false}, TiltCase{"FaceDownTopEdgeDown", {0, 0.5f, 0.8f}, false}),
    CaseName());

TEST_F(SensorTest, TiltingAgainRaisesNothingMore)
{
    auto& tilt = Add<TiltDetection>();
    tilt.phoneTitledForwardUp.AddListener(Note("tilted"));
    // The phone goes back to upright between the tilts, so each round is a fresh entry into the
    // pose. Leaving the pose must not arm the event again: three tilts still give one.
    for (int i = 0; i < 3; ++i) {
        test.world.Input().SetAcceleration({0, 0.5f, -0.5f});
        Frames(3);
        test.world.Input().SetAcceleration({0, -1, 0});
        Frames(3);
    }
    EXPECT_EQ(Count("tilted"), 1);
}

// --- OrientationDetection ---------------------------------------------------------

TEST_F(SensorTest, OrientationMistakesEveryFrameOtherwiseAndCompletesOnceInTheSelectedOne)
{
    // The wanted orientation and the answer flag are both set before the first frame, so the five
    // frames below are already judged against FaceDown.
    auto& orientation = Add<OrientationDetection>();
    orientation.selectOrientation = SelectOrientation::FaceDown;
    orientation.isAnswer = true;
    orientation.OnMistake.AddListener(Note("mistake"));
    orientation.OnComplete.AddListener(Note("complete"));
    Frames(5);
    EXPECT_EQ(Count("mistake"), 5) << "upright: a mistake on every frame";
    test.world.Input().SetOrientation(DeviceOrientation::FaceDown);
    // Ten frames in the right pose give one completion and no mistake, so the mistake count stays
    // at 5.
    Frames(10);
    EXPECT_EQ(Count("complete"), 1);
    EXPECT_EQ(Count("mistake"), 5) << "holding the answer is quiet";
    // Mistakes go on after the completion: the two Portrait frames bring the count from 5 to 7,
    // and the two FaceDown frames that follow add nothing to either count.
    test.world.Input().SetOrientation(DeviceOrientation::Portrait);
    Frames(2);
    test.world.Input().SetOrientation(DeviceOrientation::FaceDown);
    Frames(2);
    EXPECT_EQ(Count("complete"), 1) << "never a second completion";
    EXPECT_EQ(Count("mistake"), 7);
}

TEST_F(SensorTest, OrientationHeldCompletesOnceItBecomesTheAnswer)
{
    auto& orientation = Add<OrientationDetection>();
    orientation.selectOrientation = SelectOrientation::LandscapeLeft;
    orientation.OnComplete.AddListener(Note("complete"));
    // The pose is right from the start while isAnswer is still at its default, so the five frames
    // test the flag alone.
    test.world.Input().SetOrientation(DeviceOrientation::LandscapeLeft);
    Frames(5);
    EXPECT_EQ(Count("complete"), 0) << "not the answer yet";
    // The pose does not change here. The detector has to look at the held orientation on each
    // frame; one that reacted only to a change of orientation would miss this.
    orientation.SetIsAnswer(true);
    Frames(1);
    EXPECT_EQ(Count("complete"), 1);
    orientation.SetIsAnswer(false);
    EXPECT_TRUE(orientation.isCompleted) << "a later SetIsAnswer undoes nothing";
}

// --- AppPauseDetection ------------------------------------------------------------

namespace {
// Stands in for the level flow: a routine that finishes a second of game time after the completion.
struct Sequence : Component {
    // Has to be set before Begin, because Run writes through it without a check.
    std::vector<std::string>* log = nullptr;
    void Begin() { StartRoutine(Run()); }
    // Runs up to the first co_await in the frame that starts it, so "sequence started" lands in
    // the log in the same frame as the completion. The rest waits on game time, which the test
    // uses to see whether the game stands still.
    TimedRoutine Run()
    {
        log->push_back("sequence started");
        co_await WaitForSeconds(1);
        log->push_back("sequence finished");
    }
};
}

TEST_F(SensorTest, LeavingTheAppCompletesOnceAndTheSequenceRunsOnOnlyAfterTheReturn)
{
    auto& pause = Add<AppPauseDetection>();
    pause.isAnswer = true;
    auto& sequence = test.world.CreateObject("Flow").AddComponent<Sequence>();
    // Set before the pause is queued, since the completion calls Begin, which writes to the log at
    // once.
    sequence.log = &log;
    pause.OnComplete.AddListener(Note("complete"));
    // Added after the "complete" note, and listeners run in the order they were added. The exact
    // log compared below depends on that.
    pause.OnComplete.AddListener([&] { sequence.Begin(); });
    Frames(2);
    // The pause is only queued here; the next frame delivers it and raises the completion.
    test.world.Device().QueuePause(true);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "sequence started"}));
    Frames(600);  // ten seconds away
    EXPECT_EQ(Count("sequence finished"), 0) << "game time stands still in the background";
    test.world.Device().QueuePause(false);
    // The 600 frames spent away must not count towards the wait. 59 frames after the return make
    // 0.983 s, so the routine is still waiting; the two after them bring it to 61 frames, past the
    // full second.
    Frames(59);
    EXPECT_EQ(Count("sequence finished"), 0);
    Frames(2);
    EXPECT_EQ(Count("sequence finished"), 1);
    // A second trip away completes nothing.
    test.world.Device().QueuePause(true);
    Frames(1);
    test.world.Device().QueuePause(false);
    Frames(1);
    // The detector stays completed after the return, so another pause and resume leaves the count
    // at 1.
    EXPECT_EQ(Count("complete"), 1);
}

TEST_F(SensorTest, LeavingTheAppWhenItIsNotTheAnswerRaisesNothing)
{
    // isAnswer keeps its default here, and that is the one thing that keeps the event from being
    // raised.
    auto& pause = Add<AppPauseDetection>();
    pause.OnComplete.AddListener(Note("complete"));
    // The first round leaves the app, with the pause on and the focus lost, and the second comes
    // back with both reversed. Both signals are sent, so neither of them may raise the event by
    // itself.
    for (bool away : {true, false}) {
        test.world.Device().QueuePause(away);
        test.world.Device().QueueFocus(!away);
        Frames(1);
    }
    EXPECT_TRUE(log.empty());
}

// --- StepCounter ------------------------------------------------------------------

struct WalkCase {
    const char* name;
    // Distances of the single reports, not running totals: {0.7, 0.7} means 1.4 metres walked in
    // the end.
    std::vector<double> walkedMetres;  // one report each
    int completions;
};

class WalkTest
    : public SensorTest
    , public ::testing::WithParamInterface<WalkCase> { };

TEST_P(WalkTest, CompletesOnceTheDistanceExceedsOne)
{
    LocalSteps steps(test.world);
    // The step source is in place before the counter is added, so the counter finds this one when
    // it subscribes.
    test.UseServices({.steps = &steps});
    auto& counter = Add<StepCounter>();
    counter.OnComplete.AddListener(Note("complete"));
    // Lets the counter start and subscribe before the first report. Steps reported earlier would
    // not reach it.
    Frames(1);
    for (double metres : GetParam().walkedMetres) {
        steps.Walk(1, metres);
        Frames(1);
    }
    EXPECT_EQ(Count("complete"), GetParam().completions);
    // The object goes away with the next frame, and the counter must give up its subscription
    // then, or the source would keep calling a component that no longer exists.
    counter.Object().Destroy();
    Frames(1);
    EXPECT_EQ(steps.SubscriptionCount(), 0u) << "the scene's end ends the subscription";
}

// The total must be over 1, not equal to it: 1.0 raises nothing and 1.01 does. Reports are summed,
// so 0.7 + 0.7 = 1.4 completes on the second. In the last case 1.5 completes at once and the later
// reports are ignored.
INSTANTIATE_TEST_SUITE_P(Reports, WalkTest,
    ::testing::Values(WalkCase{"ExactlyOne", {1.0}, 0}, WalkCase{"JustOver", {1.01}, 1}, WalkCase{"AddedUp", {0.7, 0.7}, 1},
        WalkCase{"LaterReportsRaiseNothing", {1.5, 1, 1}, 1}),
    CaseName());

TEST_F(SensorTest, StepsCountFromTheSceneStartAndARestartedCounterHasNoSubscription)
{
    LocalSteps steps(test.world);
    test.UseServices({.steps = &steps});
    steps.Walk(10);  // before the counter exists
    auto& counter = Add<StepCounter>();
    counter.OnComplete.AddListener(Note("complete"));
    Frames(2);
    EXPECT_TRUE(log.empty());
    // Disabling drops the subscription and enabling does not take it up again, so the ten steps
    // below go unheard and the source ends with no subscribers.
    counter.SetEnabled(false);
    counter.SetEnabled(true);
    steps.Walk(10);
    Frames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(steps.SubscriptionCount(), 0u);
}

TEST_F(SensorTest, WithoutStepCountingTheCounterNeverCompletes)
{
    LocalSteps steps(test.world);
    // Set before the counter's first frame, because the counter checks for support when it starts.
    // It then leaves an error in the trace log and does not complete, even though steps are still
    // reported below.
    steps.supported = false;
    test.UseServices({.steps = &steps});
    Add<StepCounter>().OnComplete.AddListener(Note("complete"));
    Frames(1);
    steps.Walk(10);
    Frames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(test.world.TraceLog().OfKind("error").empty());
}

// --- MicrophoneDetection ----------------------------------------------------------

namespace {
// Adds a microphone detector that notes all four of its events, so comparing the whole log also
// proves that none of the others was raised.
struct BlowTest : SensorTest {
    // The count and the answer flag are set before any frame runs, so the detector starts with the
    // values of the test.
    MicrophoneDetection& Detector(int timesNeeded, bool isAnswer = true)
    {
        auto& microphone = Add<MicrophoneDetection>();
        microphone.timesNeededToBlowUp = timesNeeded;
        microphone.isAnswer = isAnswer;
        microphone.firstTimeBlownUp.AddListener(Note("first"));
        microphone.secondTimeBlownUp.AddListener(Note("second"));
        microphone.OnComplete.AddListener(Note("complete"));
        microphone.OnMistake.AddListener(Note("mistake"));
        return microphone;
    }
    // The level stays until it is changed, so every later frame hears the same peak. The detector
    // squares it: a peak of 0.8 is a loudness of 0.64.
    void Level(float peak) { test.world.Microphone().SetSimulatedLevel(peak); }
};
}

struct LoudnessCase {
    const char* name;
    float peak;
    bool blow;
};

class LoudnessTest
    : public BlowTest
    , public ::testing::WithParamInterface<LoudnessCase> { };

TEST_P(LoudnessTest, AFrameStrictlyOverTheThresholdIsABlow)
{
    auto& microphone = Detector(1);
    // Gives the detector time to start recording in silence, so the one loud frame that follows is
    // measured in full.
    Frames(2);
    Level(GetParam().peak);
    Frames(1);
    // MicLoudness is static and so shared by all detectors; it is read right after the frame that
    // set it. The tolerance allows for float rounding in the square.
    EXPECT_NEAR(MicrophoneDetection::MicLoudness, GetParam().peak * GetParam().peak, 1e-6);
    EXPECT_EQ(Count("complete"), GetParam().blow ? 1 : 0);
    // The level is still up for these 30 frames, yet neither the completion nor the blow count may
    // move again.
    Frames(30);
    EXPECT_EQ(Count("complete"), GetParam().blow ? 1 : 0) << "never twice";
    EXPECT_EQ(microphone.timesAlreadyBlowUp, GetParam().blow ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Peaks, LoudnessTest,
    ::testing::Values(LoudnessCase{"Silence", 0, false}, LoudnessCase{"JustUnder", 0.42f, false},
        LoudnessCase{"JustOver", 0.43f, true}, LoudnessCase{"FullScale", 1, true}),
    CaseName());

TEST_F(BlowTest, ThreeBlowsPauseASecondAfterTheFirstAndTheSecond)
{
    Detector(3);
    Frames(2);
    Level(0.8f);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    // The first blow opened a pause of one second, or 60 frames. After 59 of them it is still
    // open, and the two frames that follow end it and count the second blow.
    Frames(59);
    EXPECT_EQ(log, (std::vector<std::string>{"first"})) << "loud frames in the pause count nothing";
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    // The second blow opens a pause of the same length. The third one reaches the needed count and
    // raises the completion in place of a numbered event.
    Frames(61);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "complete"}));
    Frames(120);
    EXPECT_EQ(Count("complete"), 1);
}

TEST_F(BlowTest, BlowsPastTheSecondNeedNoPause)
{
    auto& microphone = Detector(5);
    Frames(2);
    Level(0.8f);
    Frames(1);
    Frames(61);
    ASSERT_EQ(log, (std::vector<std::string>{"first", "second"}));
    // The pause ends in the routine step of a frame; the next three loud frames
    // count the third, the fourth and the completing fifth blow.
    int framesToFinish = 0;
    // The limit of 100 frames ends the loop if the completion does not come, so the test fails on
    // its checks and does not hang.
    while (Count("complete") == 0 && framesToFinish < 100) {
        Frames(1);
        ++framesToFinish;
    }
    EXPECT_EQ(microphone.timesAlreadyBlowUp, 5);
    // At most 60 frames of pause after the second blow plus one frame for each of the three blows
    // left, 63 in all. Pauses after the third and fourth would add about 120 more.
    EXPECT_LE(framesToFinish, 63);
    // The third and fourth blows are counted without raising an event of their own.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "complete"}));
}

TEST_F(BlowTest, WhenNotTheAnswerEveryLoudFrameIsAMistake)
{
    Detector(1, false);
    Frames(2);
    Level(0.8f);
    // Four loud frames give four mistakes, with no pause between them and no "first" or "second".
    // The three silent frames add nothing.
    Frames(4);
    Level(0);
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>(4, "mistake")));
}

TEST_F(BlowTest, TheRecordingStopsWithoutFocusAndStartsAgainWithIt)
{
    auto& microphone = Detector(1);
    Frames(2);
    EXPECT_TRUE(test.world.Microphone().IsRecording(microphone._device));
    EXPECT_FALSE(test.world.TraceLog().OfKind("permission").empty()) << "the permission is asked for when the scene starts";
    test.world.Device().QueueFocus(false);
    Frames(1);
    EXPECT_FALSE(test.world.Microphone().IsRecording(microphone._device));
    // The level is raised while nothing records and stays up, so the blow is still there to be
    // heard when the focus comes back.
    Level(0.9f);
    Frames(5);
    EXPECT_TRUE(log.empty()) << "a blow while unfocused counts nothing";
    test.world.Device().QueueFocus(true);
    // One frame has to do both: start the recording again and measure the level of 0.9 that is
    // still set, which completes the single blow needed.
    Frames(1);
    EXPECT_TRUE(test.world.Microphone().IsRecording(microphone._device));
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
}

TEST_F(BlowTest, WithoutARecordingDeviceNothingIsMeasured)
{
    // Emptied before the detector is added, so it finds no device when it starts.
    test.world.Microphone().devices.clear();
    auto& microphone = Detector(1);
    Level(1);
    Frames(5);
    EXPECT_FALSE(microphone._isInitialized);
    EXPECT_TRUE(log.empty());
    // Takes the detector down without a recording ever having been started, so its cleanup has to
    // manage with nothing to stop.
    microphone.Object().Destroy();
    Frames(1);
}

// The player's answer to the microphone request decides whether anything is
// recorded at all: refused, nothing is opened and the level's notice shows;
// allowed later (or at once), recording starts in that frame; taken back,
// it stops.
TEST_F(BlowTest, NothingIsRecordedWithoutThePlayersPermission)
{
    using Answer = DeviceState::PermissionAnswer;
    DeviceState& device = test.world.Device();
    // Keeps the request open until AnswerPermission is called, so the frames in between show the
    // waiting state. It has to be set before the detector starts and asks.
    device.permissionAnswer = Answer::AskThePlayer;
    SceneObject& notice = test.world.CreateObject("Notice");
    // Starts hidden, so the notice can only become active through the detector.
    notice.SetActive(false);
    auto& microphone = Detector(1);
    microphone.permissionRefusedNotice = &notice;
    // Loud from the beginning: if anything were recorded too early, a "complete" would show up in
    // the log.
    Level(0.9f);
    Frames(3);
    // Exactly one entry after three frames, so the detector does not ask again on each frame while
    // it waits.
    EXPECT_EQ(device.requestedPermissions, std::vector<std::string>{MicrophoneDetection::recordAudioPermission});
    EXPECT_FALSE(test.world.Microphone().IsRecording("")) << "nothing records while the player is asked";
    EXPECT_FALSE(notice.ActiveSelf()) << "no notice before the answer";

    device.AnswerPermission(MicrophoneDetection::recordAudioPermission, false);
    Frames(5);
    EXPECT_FALSE(test.world.Microphone().IsRecording(""));
    EXPECT_TRUE(notice.ActiveSelf());
    EXPECT_TRUE(log.empty()) << "a refused microphone hears no blow";

    // An earlier refusal is not final. The new answer hides the notice and starts the recording,
    // and the level of 0.9 still set counts as the one blow needed.
    device.AnswerPermission(MicrophoneDetection::recordAudioPermission, true);
    Frames(2);
    EXPECT_TRUE(test.world.Microphone().IsRecording(""));
    EXPECT_FALSE(notice.ActiveSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));

    // The permission is watched during recording too: one frame after it is taken back, the
    // recording has stopped and the notice is showing again.
    device.AnswerPermission(MicrophoneDetection::recordAudioPermission, false);
    Frames(1);
    EXPECT_FALSE(test.world.Microphone().IsRecording("")) << "taken back while recording";
    EXPECT_TRUE(notice.ActiveSelf());
}
