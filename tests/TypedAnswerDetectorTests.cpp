// Typed answers against a fixed clock and battery, the field the player types
// into (any script, one character at a time, bounded), counter buttons, the
// timer's display and finish, hold-to-rotate, and the pinch from both
// directions, with and without the fixed point and the finger filters.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "CaseName.h"
#include "TestWorld.h"
#include "detection/HoldToRotateDetection.h"
#include "detection/InputDetection.h"
#include "detection/PinchScaleDetector.h"
#include "detection/TextInputDetection.h"
#include "detection/TimerDetection.h"
#include "engine/LocalGestures.h"
#include "platform/Button.h"
#include "platform/InputField.h"
#include "platform/TextLabel.h"
#include "platform/TouchGestures.h"

namespace {
// The tests step detection components by hand in a TestWorld and compare the events they raised,
// gathered by name in a log, with those expected. AnswerTest owns the world and the log; TimerTest
// and PinchTest add builders for their own components. Typed text travels from the input through
// an InputField to its linked label, which is where the answer detectors read it. Touches and
// typing are followed by at least one frame before their effect is judged, while direct calls on a
// component can be judged at once.
constexpr double frame = 1.0 / 60;

// Seconds since the epoch of a moment of local time.
long long LocalMoment(int hour, int minute)
{
    std::tm parts{};
    // tm_year counts from 1900 and tm_mon from 0, so 11 is December. The table's row "23.12.2026"
    // is this same day, which makes it a true date that still must not pass.
    parts.tm_year = 2026 - 1900;
    parts.tm_mon = 11;
    parts.tm_mday = 23;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    // A negative value lets mktime work out whether daylight saving applies, so the hour comes
    // back unchanged in any local time zone.
    parts.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&parts));
}

struct AnswerTest : ::testing::Test {
    TestWorld test;
    std::vector<std::string> log;

    // The listener keeps a pointer to the fixture and its own copy of the name, so it must not be
    // called once the fixture is gone.
    auto Note(std::string what)
    {
        return [this, what] { log.push_back(what); };
    }
    void Frames(int count) { test.Frames(count, frame); }
    int Count(const std::string& what) const { return static_cast<int>(std::count(log.begin(), log.end(), what)); }

    // A field with its label on one object, and the detector reading the label.
    template<typename Detector>
    Detector& TypedAnswer()
    {
        SceneObject& object = test.Box("Answer", {540, 900}, {600, 120});
        auto& label = object.AddComponent<TextLabel>();
        // The field is added before the detector and linked to the label that the detector reads.
        // The detector's own inputField is not set here: tests use it as soon as this returns, so
        // the detector has to find the field on its object by itself.
        object.AddComponent<InputField>().textComponent = &label;
        auto& detector = object.AddComponent<Detector>();
        detector.currentAnswerText = &label;
        detector.OnComplete.AddListener(Note("complete"));
        detector.OnMistake.AddListener(Note("mistake"));
        return detector;
    }
    // Typing adds to what the field already holds, so a test that types a second answer first
    // empties the field. The one frame delivers the text to the field and its label.
    void Type(InputField& field, const std::string& text)
    {
        field.Focus();
        test.world.Input().TypeText(text);
        Frames(1);
    }
};
}

// --- InputDetection ---------------------------------------------------------------

struct TypedCase {
    const char* name;
    InputType type;
    std::string typed;
    bool isAnswer;
    // The single event the check must raise; the whole log is compared, so an extra event fails
    // the case too.
    const char* raised;
    // From here on the fields have defaults and a row gives values in this order, up to the last
    // one it changes. That is why time rows pass an empty correctAnswer: it just holds the place
    // before hour and minute.
    std::string correctAnswer = "Five";
    int hour = 9;
    int minute = 5;
    // In seconds: 5400 moves a clock at 9:05 on by 90 minutes, to 10:35.
    long long clockOffset = 0;
    float battery = 0.57f;
    std::string pattern = "HH:mm";
};

class TypedAnswerTest
    : public AnswerTest
    , public ::testing::WithParamInterface<TypedCase> { };

TEST_P(TypedAnswerTest, ComparesWithTheDeviceAtTheMomentOfChecking)
{
    const TypedCase& c = GetParam();
    auto& device = test.world.Device();
    // The moment is tied to the world's present time and the clock runs on from there. Typing
    // below takes one frame, a sixtieth of a second, so the minute cannot change before the check.
    device.FixClock(LocalMoment(c.hour, c.minute), test.world.RealTime());
    device.clockOffsetSeconds = c.clockOffset;
    device.batteryLevel = c.battery;
    device.shortTimePattern = c.pattern;
    auto& detector = TypedAnswer<InputDetection>();
    detector.inputType = c.type;
    detector.isAnswer = c.isAnswer;
    detector.correctAnswer = c.correctAnswer;
    Type(*detector.inputField, c.typed);
    detector.CheckAnswer();
    EXPECT_EQ(log, (std::vector<std::string>{c.raised})) << "expected " << detector.ExpectedAnswer();
}

// Hours may lack or have an extra leading zero, but must otherwise match: "9:05" is wrong at
// 21:05, and "1:05" is wrong at 11:05 although the right text ends with it. Battery compares a
// whole percentage rounded to the nearest, so 0.578 gives 58, and neither "57.8" nor a percent
// sign is accepted.
INSTANTIATE_TEST_SUITE_P(Answers, TypedAnswerTest,
    ::testing::Values(TypedCase{"DateAsHoursAndMinutes", InputType::Date, "09:05", true, "complete"},
        TypedCase{"DateWithoutTheLeadingZero", InputType::Date, "9:05", true, "complete"},
        TypedCase{"DateInTwelveHourWriting", InputType::Date, "9:05", true, "mistake", "", 21, 5},
        TypedCase{"DateAtMidnightWithoutTheZero", InputType::Date, "0:30", true, "complete", "", 0, 30},
        TypedCase{"DateAfterTheClockOffset", InputType::Date, "10:35", true, "complete", "", 9, 5, 5400},
        TypedCase{"DateIsTheTimeOfDayNotTheDate", InputType::Date, "23.12.2026", true, "mistake"},
        TypedCase{"TimeInTheCulturesPattern", InputType::Time, "9:07 PM", true, "complete", "", 21, 7, 0, 0.57f, "h:mm tt"},
        TypedCase{"TimeInAnotherPattern", InputType::Time, "21:07", true, "mistake", "", 21, 7, 0, 0.57f, "h:mm tt"},
        TypedCase{"TimeInTwentyFourHours", InputType::Time, "21:07", true, "complete", "", 21, 7, 0, 0.57f, "H:mm"},
        TypedCase{"TimeWithoutTheLeadingZero", InputType::Time, "9:05", true, "complete"},
        TypedCase{
            "TimeWithALeadingZeroThePatternLacks", InputType::Time, "09:07 PM", true, "complete", "", 21, 7, 0, 0.57f, "h:mm tt"},
        TypedCase{"TimeAnotherHourEndingTheSame", InputType::Time, "1:05", true, "mistake", "", 11, 5},
        TypedCase{"BatteryPercent", InputType::Battery, "57", true, "complete"},
        TypedCase{"BatteryWithASign", InputType::Battery, "57%", true, "mistake"},
        TypedCase{"BatteryFull", InputType::Battery, "100", true, "complete", "", 9, 5, 0, 1.0f},
        TypedCase{"BatteryLow", InputType::Battery, "3", true, "complete", "", 9, 5, 0, 0.03f},
        TypedCase{"BatteryBetweenTwoPercentsIsTheNearest", InputType::Battery, "58", true, "complete", "", 9, 5, 0, 0.578f},
        TypedCase{"BatteryNotAsAFraction", InputType::Battery, "57.8", true, "mistake", "", 9, 5, 0, 0.578f},
        TypedCase{"TextExactly", InputType::Text, "Five", true, "complete"},
        TypedCase{"TextInAnotherCase", InputType::Text, "five", true, "mistake"},
        TypedCase{"TextNotTheAnswer", InputType::Text, "Five", false, "mistake"},
        TypedCase{"TextInCyrillic", InputType::Text, "Пять", true, "complete", "Пять"},
        TypedCase{"NothingTyped", InputType::Text, "", true, "mistake"}),
    CaseName());

TEST_F(AnswerTest, TheClockOfATimeAnswerRunsOnWhileThePlayerTypes)
{
    test.world.Device().FixClock(LocalMoment(9, 59), test.world.RealTime());
    auto& detector = TypedAnswer<InputDetection>();
    detector.inputType = InputType::Date;
    detector.isAnswer = true;
    Type(*detector.inputField, "09:59");
    // 3600 frames of a sixtieth of a second are 60 s, which takes the clock from 9:59 to 10:00.
    Frames(60 * 60);  // a minute later the same text is wrong
    detector.CheckAnswer();
    // One press for each of the five characters of "09:59"; all five are handled in the single
    // frame that follows.
    for (int i = 0; i < 5; ++i)
        test.world.Input().PressBackspace();
    Frames(1);
    Type(*detector.inputField, "10:00");
    detector.CheckAnswer();
    EXPECT_EQ(log, (std::vector<std::string>{"mistake", "complete"}));
}

TEST_F(AnswerTest, CounterButtonsStepTheNumberInTheFieldWithoutBounds)
{
    auto& detector = TypedAnswer<InputDetection>();
    detector.inputType = InputType::Text;
    detector.correctAnswer = "2";
    detector.isAnswer = true;
    // Nothing has been typed, and the empty field counts as 0, so one step down gives -1. The
    // three steps up then pass 0 and 1 to reach the answer 2.
    detector.OnCounterDown();
    EXPECT_EQ(detector.inputField->text, "-1");
    EXPECT_EQ(detector.currentAnswerText->text, "-1") << "the label the detector reads follows the field";
    detector.OnCounterUp();
    detector.OnCounterUp();
    detector.OnCounterUp();
    detector.CheckAnswer();
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
    detector.CheckAnswer();
    EXPECT_EQ(Count("complete"), 2) << "no once-only guard";
}

// --- TextInputDetection -----------------------------------------------------------

TEST_F(AnswerTest, AnyAcceptedTextCompletesExactly)
{
    auto& detector = TypedAnswer<TextInputDetection>();
    detector.correctAnswers = {"cat", "kitten"};
    detector.isAnswer = true;
    // The text goes straight into the label, past the field, because the label is what CheckAnswer
    // reads. "Cat" and "cat " show that neither case nor a trailing space is forgiven.
    for (const char* typed : {"cat", "kitten", "Cat", "cat ", ""}) {
        detector.currentAnswerText->text = typed;
        detector.CheckAnswer();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "complete", "mistake", "mistake", "mistake"}));
    // With isAnswer off, a text from the accepted list is a mistake as well.
    detector.isAnswer = false;
    detector.currentAnswerText->text = "cat";
    detector.CheckAnswer();
    EXPECT_EQ(log.back(), "mistake");
}

TEST_F(AnswerTest, APressOnTheFieldRaisesOnPointerDownAndFocusesIt)
{
    auto& detector = TypedAnswer<TextInputDetection>();
    detector.onPointerDown.AddListener(Note("down"));
    test.world.Input().Press(0, {540, 900});
    // The press and the release each get a frame of their own, and the log must hold one "down"
    // for the pair.
    Frames(1);
    test.world.Input().Release(0, {540, 900});
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"down"}));
    EXPECT_TRUE(detector.inputField->IsFocused());
}

// --- the field the player types into ----------------------------------------------

TEST_F(AnswerTest, TypingTakesAnyScriptAndBackspaceRemovesOneCharacter)
{
    auto& field = *TypedAnswer<TextInputDetection>().inputField;
    Type(field, "Кот 🐈");
    EXPECT_EQ(field.text, "Кот 🐈");
    // The two presses remove the cat, four bytes in UTF-8, and then the space. The third press
    // below removes a two-byte letter, so the step is a character whatever its length in bytes.
    test.world.Input().PressBackspace();
    test.world.Input().PressBackspace();
    Frames(1);
    EXPECT_EQ(field.text, "Кот");
    test.world.Input().PressBackspace();
    Frames(1);
    EXPECT_EQ(field.text, "Ко");
    EXPECT_EQ(field.textComponent->text, "Ко");
}

TEST_F(AnswerTest, ALinkedLabelShowsTheFieldsTextFromTheStartWithoutAChangeEvent)
{
    SceneObject& object = test.world.CreateObject("Field");
    auto& label = object.AddComponent<TextLabel>();
    label.text = "stale";
    // The object is inactive while the field gets its text and label, so activating it is the
    // first moment at which the field can show "42" in place of "stale". That must not count as a
    // change, whereas SetText later does.
    object.SetActive(false);
    auto& field = object.AddComponent<InputField>();
    field.text = "42";
    field.textComponent = &label;
    field.onValueChanged.AddListener(Note("changed"));
    object.SetActive(true);
    EXPECT_EQ(label.text, "42");
    EXPECT_TRUE(log.empty());
    field.SetText("43");
    EXPECT_EQ(label.text, "43");
    EXPECT_EQ(log, (std::vector<std::string>{"changed"}));
}

TEST_F(AnswerTest, AFieldHoldsABoundedNumberOfCharacters)
{
    auto& field = *TypedAnswer<TextInputDetection>().inputField;
    std::string flood;
    for (int i = 0; i < 5000; ++i)
        flood += "я";
    Type(field, flood);
    // Each letter takes two bytes, so the expected size is twice the limit: the bound counts
    // characters. The flood of 5000 letters must stay longer than maximumLength for this to test
    // anything.
    EXPECT_EQ(field.text.size(), 2u * InputField::maximumLength);
    field.SetText("");
    field.characterLimit = 4;
    Type(field, "абвгд");
    EXPECT_EQ(field.text, "абвг");
    // A sequence cut short at the end of the typed text is kept whole or not at all.
    field.SetText("");
    // Zero lifts the field's own limit of 4 rather than allowing no characters.
    field.characterLimit = 0;
    // 0xD0 opens a two-byte sequence whose second byte is absent. The backspace below then takes
    // this lone byte as one character and leaves "ok".
    Type(field, std::string("ok\xD0", 3));
    EXPECT_EQ(field.text, std::string("ok\xD0", 3));
    test.world.Input().PressBackspace();
    Frames(1);
    EXPECT_EQ(field.text, "ok");
}

// --- TimerDetection ---------------------------------------------------------------

namespace {
// Adds a builder for a timer that shows its time in a label on its own object and raises
// "complete" at its end. Tests change isAnswer or the pause before the first frame where they need
// another start.
struct TimerTest : AnswerTest {
    TimerDetection& Timer(float target, bool upwards)
    {
        auto& object = test.world.CreateObject("Timer");
        auto& label = object.AddComponent<TextLabel>();
        auto& timer = object.AddComponent<TimerDetection>();
        timer.targetTime = target;
        timer.isTimerCountingUpwards = upwards;
        timer.isTimerDisplayOn = true;
        timer.timerDisplayText = &label;
        timer.isAnswer = true;
        timer.OnComplete.AddListener(Note("complete"));
        timer.OnMistake.AddListener(Note("mistake"));
        return timer;
    }
    std::string Shown(TimerDetection& timer) const { return timer.timerDisplayText->text; }
};
}

TEST_F(TimerTest, ACountdownShowsWholeSecondsAndFinishesAtZero)
{
    auto& timer = Timer(10, false);
    // The display rounds down, so a countdown from 10 shows 9 as soon as a frame has passed.
    Frames(2);
    EXPECT_EQ(Shown(timer), "00:09");
    Frames(60);
    EXPECT_EQ(Shown(timer), "00:08");
    // That makes 599 frames, just under 10 s: the display already reads zero although the run has
    // not finished. The four frames below carry it past the end.
    Frames(537);
    EXPECT_EQ(Shown(timer), "00:00");
    EXPECT_TRUE(log.empty());
    Frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
    Frames(120);
    EXPECT_EQ(Count("complete"), 1) << "a finished run without reset stays finished";
}

TEST_F(TimerTest, SpeedingUpAndResettingAfterTheFinish)
{
    auto& timer = Timer(10, false);
    timer.resetTimerAfterFinish = true;
    Frames(5 * 60 + 1);
    // About 5 s are left, which at double speed take 150 frames. After 145 the timer is still
    // running, and after 155 it has finished.
    timer.SpeedUpLevel(1);
    Frames(145);
    EXPECT_EQ(Count("complete"), 0);
    Frames(10);
    EXPECT_EQ(Count("complete"), 1) << "the last five seconds ran twice as fast";
    EXPECT_NEAR(timer.timer, 10, 0.4) << "a new run starts from the top";
    // 305 frames cover a new run of 10 s just when each counts double, so the speed-up outlasts
    // the reset.
    Frames(5 * 60 + 5);
    EXPECT_EQ(Count("complete"), 2);
}

TEST_F(TimerTest, APausedCountUpWaitsAndAResetCountdownEndsEvenWhilePaused)
{
    auto& up = Timer(5, true);
    up.isPaused = true;
    up.isAnswer = false;
    // 600 frames are 10 s, twice the target, yet the paused timer must not move from 0.
    Frames(600);
    EXPECT_EQ(up.timer, 0);
    up.TimerContinue();
    // 300 frames bring the timer to its target of 5 and the spare two carry it past, where it
    // ends. With isAnswer off the end is reported as a mistake.
    Frames(5 * 60 + 2);
    EXPECT_EQ(log, (std::vector<std::string>{"mistake"})) << "counting up ends strictly past the target";
    log.clear();
    auto& down = Timer(30, false);
    Frames(2);
    down.TimerPause();
    // One frame later the 30 s countdown has completed, so ResetTimer leaves a countdown at its
    // end, not back at 30. That differs from resetTimerAfterFinish, which starts a new run from
    // the top.
    down.ResetTimer();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
}

// --- HoldToRotateDetection --------------------------------------------------------

TEST_F(AnswerTest, HoldingTurnsTheObjectAndShortHoldsAddUp)
{
    // The same 180 frames are spent in one hold or in two of 90. At 60 degrees a second each frame
    // turns one degree, so both ways add up to the half turn that raises the event.
    for (int holds : {1, 2}) {
        log.clear();
        auto& object = test.world.CreateObject("Dial");
        auto& rotate = object.AddComponent<HoldToRotateDetection>();
        rotate.rotationComplete.AddListener(Note("turned"));
        Frames(1);
        ASSERT_FLOAT_EQ(rotate.rotationDegreesPerSecond, 60);
        for (int hold = 0; hold < holds; ++hold) {
            rotate.StartRotatingObject();
            Frames(180 / holds);
            rotate.StopRotatingObject();
            Frames(2);
            if (hold + 1 < holds) {
                EXPECT_TRUE(log.empty());
            }
        }
        EXPECT_EQ(log, (std::vector<std::string>{"turned"})) << holds << " holds";
        EXPECT_LE(object.LocalRotation(), -180) << "clockwise";
        // Clockwise angles are negative, and the turn may overshoot the half turn by one frame's
        // degree.
        EXPECT_GT(object.LocalRotation(), -181.01);
        // The dial is removed and given a frame to go, so the second round starts with a fresh
        // one.
        object.Destroy();
        Frames(1);
    }
}

TEST_F(AnswerTest, ALetGoStopsTheTurnWithoutAnEvent)
{
    auto& object = test.world.CreateObject("Dial");
    auto& rotate = object.AddComponent<HoldToRotateDetection>();
    rotate.direction = RotationDirection::CounterClockwise;
    rotate.rotationComplete.AddListener(Note("turned"));
    Frames(1);
    rotate.StartRotatingObject();
    Frames(60);
    rotate.StopRotatingObject();
    // Had the turn gone on, these 120 frames would have brought it from about 60 degrees to 180
    // and raised the event.
    Frames(120);
    EXPECT_TRUE(log.empty());
    EXPECT_NEAR(object.LocalRotation(), 61, 1.01);
}

// --- PinchScaleDetector -----------------------------------------------------------

namespace {
struct PinchTest : AnswerTest {
    // The world belongs to the base class, so it is built before this member takes it. UseServices
    // then fills in the store and resources that are not named here.
    LocalGestures gestures{test.world};
    PinchTest() { test.UseServices({.gestures = &gestures}); }

    PinchScaleDetector& Picture(Vector2 centre = {540, 900})
    {
        SceneObject& object = test.Box("Picture", centre, {400, 400});
        auto& pinch = object.AddComponent<PinchScaleDetector>();
        // Scaling is held between half and double size. scaleType keeps its default, under which
        // reaching the lower limit is the completion; the tests for enlarging set it themselves.
        pinch.ScaleClamp = true;
        pinch.ScaleMin = {0.5f, 0.5f, 1};
        pinch.ScaleMax = {2, 2, 1};
        pinch.isAnswer = true;
        pinch.OnComplete.AddListener(Note("complete"));
        return pinch;
    }
    // Two fingers side by side about the centre, from one spread to another.
    void Pinch(Vector2 centre, float from, float to, int frames = 20)
    {
        auto& input = test.world.Input();
        input.Press(0, {centre.x - from / 2, centre.y});
        input.Press(1, {centre.x + from / 2, centre.y});
        // The fingers rest for one frame at their first spread, which gives the gesture a starting
        // distance before they move.
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            // The last step lands exactly on the end spread, so a whole pinch scales by to / from:
            // 400 to 100 is a quarter, reached in 20 steps of 15 pixels.
            float spread = from + (to - from) * i / frames;
            input.Move(0, {centre.x - spread / 2, centre.y});
            input.Move(1, {centre.x + spread / 2, centre.y});
            Frames(1);
        }
        input.Release(0, {centre.x - to / 2, centre.y});
        input.Release(1, {centre.x + to / 2, centre.y});
        Frames(1);
    }
};
}

TEST_F(PinchTest, ReducingClampsAtTheLowerLimitAndCompletesOnce)
{
    auto& pinch = Picture();
    // A quarter of full size is clamped to 0.5. The next pinch triples that to 1.5, so it starts
    // from the clamped size; from an unclamped 0.25 it would give 0.75. The third reaches the
    // lower limit again without a second event.
    Pinch({540, 900}, 400, 100);
    EXPECT_FLOAT_EQ(pinch.Object().LocalScale().x, 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
    Pinch({540, 900}, 100, 300);
    EXPECT_FLOAT_EQ(pinch.Object().LocalScale().x, 1.5f);
    Pinch({540, 900}, 300, 50);
    EXPECT_EQ(Count("complete"), 1);
}

TEST_F(PinchTest, EnlargingCompletesAtTheUpperLimitAndReducingDoesNot)
{
    auto& pinch = Picture();
    pinch.scaleType = ScaleType::Enlarge;
    Pinch({540, 900}, 200, 300);
    EXPECT_NEAR(pinch.Object().LocalScale().x, 1.5f, 1e-4);
    Pinch({540, 900}, 200, 50);
    EXPECT_FLOAT_EQ(pinch.Object().LocalScale().x, 0.5f);
    EXPECT_TRUE(log.empty()) << "the lower limit is not the answer";
    // Five times 0.5 would be 2.5, so the upper limit of 2 stops it. The z scale begins at 1,
    // equal to its own upper limit, so a test of z could not tell a finished pinch from an
    // untouched picture.
    Pinch({540, 900}, 100, 500);
    EXPECT_FLOAT_EQ(pinch.Object().LocalScale().x, 2);
    EXPECT_FLOAT_EQ(pinch.Object().LocalScale().z, 1) << "z is clamped, never tested";
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
}

TEST_F(PinchTest, ReachingTheLimitWhenItIsNotTheAnswerRaisesNothing)
{
    auto& pinch = Picture();
    pinch.isAnswer = false;
    Pinch({540, 900}, 400, 100);
    EXPECT_FLOAT_EQ(pinch.Object().LocalScale().x, 0.5f) << "it still resizes";
    EXPECT_TRUE(log.empty());
    // The flag stays unset too, so reaching the limit is not remembered as a completion.
    EXPECT_FALSE(pinch.isCompleted);
}

TEST_F(PinchTest, WithoutTheClampThePictureResizesFreelyAndNeverCompletes)
{
    auto& pinch = Picture();
    pinch.ScaleClamp = false;
    // The scale of 4 lies above ScaleMax, and the next pinch takes it to 0.4, below ScaleMin:
    // without ScaleClamp neither limit applies.
    Pinch({540, 900}, 100, 400);
    EXPECT_NEAR(pinch.Object().LocalScale().x, 4, 1e-3);
    Pinch({540, 900}, 400, 40);
    EXPECT_NEAR(pinch.Object().LocalScale().x, 0.4f, 1e-3);
    EXPECT_TRUE(log.empty());
}

TEST_F(PinchTest, TheFixedPointKeepsTheSpotUnderTheFingersWhileThePictureGrows)
{
    auto& pinch = Picture();
    pinch.scaleType = ScaleType::Enlarge;
    pinch.Relative = true;
    Vector2 corner{740, 1100};  // the picture's top right corner
    // The fingers' centre lies 20 pixels inside the corner on both axes. Growing by 1.8, which
    // stays under the limit of 2, moves the corner to 720 + 36 = 756 and the picture's centre to
    // 720 - 324 = 396.
    Pinch({720, 1080}, 100, 180);
    Vector2 cornerNow = pinch.Object().LocalToScreen({200, 200});
    // The spot 20 pixels in from the corner stays under the fingers' centre.
    EXPECT_NEAR(cornerNow.x, 720 + 20 * 1.8f, 0.5f);
    EXPECT_NEAR(cornerNow.y, 1080 + 20 * 1.8f, 0.5f);
    EXPECT_NE(cornerNow.x, corner.x);
    Vector3 centre = pinch.Object().Position();
    EXPECT_NEAR(centre.x, 720 + (540 - 720) * 1.8f, 0.5f);

    auto& still = Picture({300, 400});
    // The fingers' centre is 50 pixels off the picture's centre on both axes, so scaling about the
    // fingers would have moved it.
    Pinch({250, 350}, 100, 150);
    EXPECT_EQ(still.Object().Position().x, 300) << "without the fixed point the picture stays put";
}

TEST_F(PinchTest, FingersThatBeganOverAControlOrOutsideTheSelectableAreLeftOut)
{
    auto& pinch = Picture();
    SceneObject& button = test.Box("Button", {540, 1500}, {800, 200});
    button.AddComponent<Button>();
    Pinch({540, 1500}, 100, 400);
    EXPECT_EQ(pinch.Object().LocalScale().x, 1) << "a pinch that began on a button";
    // The same spot now works. The fingers are well below or above the picture's own area, yet it
    // scales, because no RequiredSelectable ties the gesture to it.
    pinch.IgnoreStartedOverGui = false;
    Pinch({540, 1500}, 100, 200);
    EXPECT_NEAR(pinch.Object().LocalScale().x, 2, 1e-3);
    // Back to full size, since each pinch multiplies the scale it finds.
    pinch.Object().SetLocalScale({1, 1, 1});

    pinch.Object().AddComponent<GestureSelectable>();
    pinch.RequiredSelectable = &pinch.Object();
    Pinch({540, 300}, 100, 150);
    EXPECT_EQ(pinch.Object().LocalScale().x, 1) << "fingers off the selectable picture";
    Pinch({540, 900}, 100, 150);
    EXPECT_NEAR(pinch.Object().LocalScale().x, 1.5f, 1e-3);
    pinch.Object().SetLocalScale({1, 1, 1});

    // Cleared so that the finger count is the one remaining reason for the pinch to be left out.
    pinch.RequiredSelectable = nullptr;
    pinch.RequiredFingerCount = 3;
    Pinch({540, 900}, 100, 150);
    EXPECT_EQ(pinch.Object().LocalScale().x, 1) << "two fingers where three are required";
}

TEST_F(PinchTest, APictureCoveredByAnotherIsNotSelectedThroughIt)
{
    auto& beneath = Picture();
    beneath.Object().AddComponent<GestureSelectable>();
    beneath.RequiredSelectable = &beneath.Object();
    // The cover is larger, has the same centre and is created later. Its image catches the hits
    // and it has no GestureSelectable, so the fingers select nothing until it is inactive.
    SceneObject& cover = test.Box("Cover", {540, 900}, {600, 600});
    Pinch({540, 900}, 100, 150);
    EXPECT_EQ(beneath.Object().LocalScale().x, 1);
    cover.SetActive(false);
    Pinch({540, 900}, 100, 150);
    EXPECT_NEAR(beneath.Object().LocalScale().x, 1.5f, 1e-3);
}

TEST_F(PinchTest, TheOwnMarkerIsTakenWhenTheSceneStarts)
{
    SceneObject& object = test.Box("Picture", {540, 900}, {400, 400});
    object.AddComponent<GestureSelectable>();
    auto& pinch = object.AddComponent<PinchScaleDetector>();
    // RequiredSelectable was not set by hand: by the end of the first frame the detector has taken
    // its own object, because that carries the marker.
    Frames(1);
    EXPECT_EQ(pinch.RequiredSelectable, &object);
}
