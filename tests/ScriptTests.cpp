// Scripts of player input: what a file may say (and what it is told when it
// says it wrong), and what each command does to a running game, played
// through the harness on a small pad of pointer targets.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "TestWorld.h"
#include "app/Harness.h"
#include "platform/Application.h"
#include "script/Script.h"
#include "script/ScriptPlayer.h"
#include "engine/MicrophoneSystem.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/PanelGroup.h"
#include "platform/PointerEventTrigger.h"
#include "platform/Input.h"
#include "platform/InputField.h"
#include "platform/Steps.h"
#include "platform/StoredSettings.h"

namespace {
// The data folder that PadOptions hands the harness as its assets, so the "Pad" scene is loaded
// from here. One parsing test also builds a path in it that must stay missing:
// no_such_script.json.
const std::filesystem::path scriptAssets = std::filesystem::path(OUTWIT_TEST_DATA) / "script";

// Options for a run on the pad scene. With the empty default path the harness picks a temporary
// profile and removes it when it goes; a path given here stays after the harness, which
// ATemporaryProfileGoesWithTheHarnessAndAGivenOneStays relies on.
HarnessOptions PadOptions(std::filesystem::path profile = {})
{
    HarnessOptions options;
    options.assets = scriptAssets;
    options.profile = std::move(profile);
    return options;
}

// One broken script and the complaint it must bring. The pointer is compared whole, with ""
// standing for the document itself, while message needs to be just a part of the error's text, so
// wording around it may change.
struct ParseCase {
    const char* what;
    const char* text;
    const char* pointer;
    const char* message;
};

// The command names in the order of the steps, repeats kept, so one comparison checks both how
// many steps were read and where each one landed.
std::vector<std::string> CommandNames(const Script& script)
{
    std::vector<std::string> names;
    for (auto& step : script.Steps())
        names.push_back(step.command);
    return names;
}
}

TEST(ScriptParsing, EveryCommandReadsFromItsDocumentedForm)
{
    // The checks below reach into this list by fixed index, counted from 0: 5 is the press with
    // finger 1, 8 the plain release, 19 the resume, 33 the trace without text. A step put in
    // before them shifts those numbers and the list of names.
    auto script = Script::FromText(R"({"description": "all of them", "steps": [
        {"wait": 0.5}, {"frames": 2}, {"tap": "Canvas/Play"}, {"tap": [10, 20]},
        {"press": [1, 2]}, {"press": {"at": "Canvas/A", "finger": 1}}, {"move": [3, 4]}, {"release": [5, 6]},
        {"release": true}, {"release": {"finger": 1}},
        {"drag": {"from": "Canvas/A", "to": [7, 8], "seconds": 0.3}}, {"hold": {"at": [1, 1], "seconds": 3}},
        {"back": true}, {"type": "12:30"}, {"backspace": 2}, {"enter": true}, {"accelerometer": [0, 3, 0]},
        {"orientation": "FaceDown"}, {"pause": true}, {"resume": true}, {"focus": false}, {"microphone": 0.8},
        {"walk": 25}, {"pinch": {"center": [540, 960], "from": 200, "to": 600, "seconds": 0.5}}, {"battery": 0.57},
        {"clock": -86400}, {"setting": {"key": "HintAmount", "value": 3}}, {"setting": {"key": "language", "value": "fr"}},
        {"expect": {"scene": "Main"}}, {"expect": {"active": "Canvas/A", "is": false}},
        {"expect": {"text": "Canvas/A", "equals": "x"}}, {"expect": {"setting": "HintAmount", "equals": 3}},
        {"expect": {"trace": "sound", "text": "Sounds/click"}}, {"expect": {"trace": "quit"}},
        {"expect": {"played": "Canvas/A", "state": "Pressed"}}, {"quit": true}, {"kill": true}]})",
        "all.json");
    // Fatal, because the indexing below would read past the end of an empty step list. The error
    // is described only when the check fails, so front() isn't called on an empty list.
    ASSERT_TRUE(script.IsValid()) << script.Errors().front().Describe();
    EXPECT_EQ(CommandNames(script),
        (std::vector<std::string>{"wait", "frames", "tap", "tap", "press", "press", "move", "release", "release", "release",
            "drag", "hold", "back", "type", "backspace", "enter", "accelerometer", "orientation", "pause", "resume", "focus",
            "microphone", "walk", "pinch", "battery", "clock", "setting", "setting", "expect", "expect", "expect", "expect",
            "expect", "expect", "expect", "quit", "kill"}));
    // A step's pointer ends in its command's name, not at the step's number, so a failure while
    // playing is reported at the same kind of place as a parse error.
    EXPECT_EQ(script.Steps()[2].pointer, "/steps/2/tap");

    auto& press = script.Steps()[5].As<ScriptCommand::Press>();
    EXPECT_EQ(std::get<std::string>(press.at.where), "Canvas/A");
    EXPECT_EQ(press.finger, 1);
    // A release given as true names no place: it holds Here, and the finger lifts where it last
    // was. The release with [5, 6] at index 7 is the form that brings its own point.
    EXPECT_TRUE(std::holds_alternative<ScriptTarget::Here>(script.Steps()[8].As<ScriptCommand::Release>().at.where));
    // Pause and resume are read into one type and differ in this flag; the command name kept in
    // the step still says "resume".
    EXPECT_FALSE(script.Steps()[19].As<ScriptCommand::Pause>().paused);
    EXPECT_EQ(script.Steps()[17].As<ScriptCommand::Orientation>().orientation, DeviceOrientation::FaceDown);
    // A setting keeps the kind it was written in, number or text. The kind counts later: an
    // expectation of 5 fails on a stored "5".
    EXPECT_EQ(script.Steps()[26].As<ScriptCommand::Setting>().value, SettingValue{3});
    EXPECT_EQ(script.Steps()[27].As<ScriptCommand::Setting>().value, SettingValue{std::string("fr")});
    EXPECT_EQ(script.Steps()[32].As<ScriptCommand::ExpectTrace>().text, std::optional<std::string>("Sounds/click"));
    // Without "text" the trace expectation holds no value at all, which is not the same as an
    // empty text: it then accepts a record of that kind whatever its text is.
    EXPECT_EQ(script.Steps()[33].As<ScriptCommand::ExpectTrace>().text, std::nullopt);
}

TEST(ScriptParsing, EachMistakeNamesTheFileThePlaceAndWhatIsWrong)
{
    // Where a pointer leads depends on the mistake: an unknown or wrong member is named itself
    // (/steps/1/tapp), a missing one is reported at the object that lacks it (/steps/0/press for
    // "at"). Of the limits, 604800 seconds at 60 frames a second give the 36288000 frames allowed.
    // The setting that is too big is 2 to the power of 40, past 32 bits.
    const ParseCase cases[] = {
        {"not JSON", R"({"steps": [)", "", "parse error"},
        {"no steps", R"({})", "", "missing member \"steps\""},
        {"unknown top member", R"({"steps": [], "step": []})", "/step", "unknown member \"step\""},
        {"steps not a list", R"({"steps": {}})", "/steps", "expected an array of steps"},
        {"step not an object", R"({"steps": [3]})", "/steps/0", "expected a step"},
        {"empty step", R"({"steps": [{}]})", "/steps/0", "a step needs a command"},
        {"two commands", R"({"steps": [{"tap": "A", "wait": 1}]})", "/steps/0", "one command, found 2"},
        {"unknown command", R"({"steps": [{"wait": 1}, {"tapp": "A"}]})", "/steps/1/tapp", "unknown command \"tapp\""},
        {"negative wait", R"({"steps": [{"wait": -1}]})", "/steps/0/wait", "0 or more"},
        {"wait as text", R"({"steps": [{"wait": "1"}]})", "/steps/0/wait", "expected a number, found a string"},
        {"fractional frames", R"({"steps": [{"frames": 1.5}]})", "/steps/0/frames", "whole number"},
        {"tap on a number", R"({"steps": [{"tap": 4}]})", "/steps/0/tap", "path of an object or a point"},
        {"tap on an empty path", R"({"steps": [{"tap": ""}]})", "/steps/0/tap", "empty string"},
        {"tap on three numbers", R"({"steps": [{"tap": [1, 2, 3]}]})", "/steps/0/tap", "2 numbers"},
        {"press nowhere", R"({"steps": [{"press": true}]})", "/steps/0/press", "path of an object or a point"},
        {"press without at", R"({"steps": [{"press": {"finger": 1}}]})", "/steps/0/press", "missing member \"at\""},
        {"eleventh finger", R"({"steps": [{"press": {"at": [1, 1], "finger": 12}}]})", "/steps/0/press/finger", "0 to 9"},
        {"drag without end", R"({"steps": [{"drag": {"from": "A"}}]})", "/steps/0/drag", "missing member \"to\""},
        {"drag misspelt", R"({"steps": [{"drag": {"from": "A", "to": "B", "secs": 1}}]})", "/steps/0/drag/secs",
            "unknown member \"secs\""},
        {"hold backwards", R"({"steps": [{"hold": {"at": "A", "seconds": -2}}]})", "/steps/0/hold/seconds", "0 or more"},
        {"back false", R"({"steps": [{"back": false}]})", "/steps/0/back", "expected true, found false"},
        {"type a number", R"({"steps": [{"type": 1230}]})", "/steps/0/type", "expected a string"},
        {"flat accelerometer", R"({"steps": [{"accelerometer": [0, 1]}]})", "/steps/0/accelerometer", "[x, y, z]"},
        {"unknown orientation", R"({"steps": [{"orientation": "Sideways"}]})", "/steps/0/orientation",
            "unknown orientation \"Sideways\""},
        {"loud microphone", R"({"steps": [{"microphone": 2}]})", "/steps/0/microphone", "0 to 1"},
        {"negative battery", R"({"steps": [{"battery": -0.1}]})", "/steps/0/battery", "0 to 1"},
        {"walk nowhere", R"({"steps": [{"walk": 0}]})", "/steps/0/walk", "1 or more"},
        {"pinch from a point", R"({"steps": [{"pinch": {"center": [1, 1], "from": 0, "to": 5}}]})", "/steps/0/pinch/from",
            "above 0"},
        {"clock in fractions", R"({"steps": [{"clock": 1.5}]})", "/steps/0/clock", "whole seconds"},
        {"clock at no time", R"({"steps": [{"clock": {"at": "9:05"}}]})", "/steps/0/clock/at", "YYYY-MM-DD HH:MM"},
        {"clock at a day that is not", R"({"steps": [{"clock": {"at": "2026-02-30 09:05"}}]})", "/steps/0/clock/at",
            "no such local date"},
        {"clock at a late minute", R"({"steps": [{"clock": {"at": "2026-12-23 09:65"}}]})", "/steps/0/clock/at",
            "YYYY-MM-DD HH:MM"},
        {"clock moved by half a day", R"({"steps": [{"clock": {"days": 0.5}}]})", "/steps/0/clock/days", "whole days"},
        {"clock moved by nothing", R"({"steps": [{"clock": {}}]})", "/steps/0/clock", "\"days\" or \"hours\""},
        {"clock moved by weeks", R"({"steps": [{"clock": {"weeks": 1}}]})", "/steps/0/clock/weeks", "unknown member \"weeks\""},
        {"setting a boolean", R"({"steps": [{"setting": {"key": "K", "value": true}}]})", "/steps/0/setting/value",
            "integer (32 bits) or a string"},
        {"setting too big", R"({"steps": [{"setting": {"key": "K", "value": 1099511627776}}]})", "/steps/0/setting/value",
            "integer (32 bits) or a string"},
        {"setting without key", R"({"steps": [{"setting": {"value": 1}}]})", "/steps/0/setting", "missing member \"key\""},
        {"expect nothing", R"({"steps": [{"expect": {}}]})", "/steps/0/expect", "expected one of"},
        {"expect two things", R"({"steps": [{"expect": {"scene": "A", "active": "B"}}]})", "/steps/0/expect",
            "one thing at a time"},
        {"expect text without value", R"({"steps": [{"expect": {"text": "A"}}]})", "/steps/0/expect",
            "missing member \"equals\""},
        {"expect with a stray member", R"({"steps": [{"expect": {"scene": "Main", "is": true}}]})", "/steps/0/expect/is",
            "unknown member \"is\""},
        {"kill before the end", R"({"steps": [{"kill": true}, {"wait": 1}]})", "/steps/0/kill", "must be the last step"},
        // Limits that keep a run finite.
        {"wait past any run", R"({"steps": [{"wait": 1e300}]})", "/steps/0/wait", "up to 604800"},
        {"hold past any run", R"({"steps": [{"hold": {"at": "A", "seconds": 1e9}}]})", "/steps/0/hold/seconds", "up to 604800"},
        {"frames past any run", R"({"steps": [{"frames": 2147483647}]})", "/steps/0/frames", "0 to 36288000"},
        {"backspace past any text", R"({"steps": [{"backspace": 2147483647}]})", "/steps/0/backspace", "1 to 10000"},
        {"a number past the double range", R"({"steps": [{"wait": 1e400}]})", "", "number overflow"},
        {"a step that says one thing twice", R"({"steps": [{"tap": "A", "tap": "B"}]})", "/steps/0/tap", "appears twice"},
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.what);
        auto script = Script::FromText(test.text, "case.json");
        // Must stop the test here when it fails: front() below on an empty error list is
        // undefined.
        ASSERT_FALSE(script.IsValid());
        // One mistake empties the whole script. The "unknown command" case has a good wait in
        // front of its bad step, and that wait is not kept either, so a broken file can't be
        // played halfway.
        EXPECT_TRUE(script.Steps().empty());
        const DataError& error = script.Errors().front();
        EXPECT_EQ(error.file, "case.json");
        EXPECT_EQ(error.pointer, test.pointer);
        // The description is printed on failure since the bare result of find says nothing about
        // which message came instead.
        EXPECT_NE(error.message.find(test.message), std::string::npos) << error.Describe();
    }
}

TEST(ScriptParsing, AFolderGivenAsAScriptIsRefusedByName)
{
    TemporaryFolder folder("outwit-script-folder");
    // A folder can exist and still hold no text to parse, so it needs its own refusal; the error
    // then carries the path as its file, just as text scripts carry the name passed with them.
    auto script = Script::FromFile(folder.Path());
    ASSERT_FALSE(script.IsValid());
    EXPECT_EQ(script.Errors().front().file, folder.Path().string());
    EXPECT_NE(script.Errors().front().message.find("is a folder"), std::string::npos) << script.Errors().front().Describe();
}

TEST(ScriptParsing, AllMistakesOfAFileAreReportedTogether)
{
    // Step 1 is correct on purpose: the errors must come from steps 0, 2 and 3, which shows that
    // reading goes on past a mistake and that good steps in between still count in the numbering.
    auto script
        = Script::FromText(R"({"steps": [{"wait": -1}, {"tap": "Canvas/Ok"}, {"tapp": 1}, {"battery": 7}]})", "many.json");
    ASSERT_EQ(script.Errors().size(), 3u);
    EXPECT_EQ(script.Errors()[0].pointer, "/steps/0/wait");
    EXPECT_EQ(script.Errors()[1].pointer, "/steps/2/tapp");
    EXPECT_EQ(script.Errors()[2].pointer, "/steps/3/battery");

    // Playing a broken script fails with those reasons and runs nothing.
    Harness harness(PadOptions());
    // The harness runs a good scene first, so the failure of Play below can come from the script
    // alone.
    ASSERT_TRUE(harness.Start("Pad")) << harness.StartFailure();
    // Taken after the start, which may run frames of its own; the last check compares against it
    // to prove that Play ran none.
    long frame = harness.GetWorld().FrameCount();
    auto outcome = harness.Play(script);
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.failures.size(), 3u);
    // The form is file, colon, pointer, colon, then the reason, so a reader of the output can find
    // the step in the file.
    EXPECT_NE(outcome.Message().find("many.json:/steps/3/battery: "), std::string::npos) << outcome.Message();
    EXPECT_EQ(harness.GetWorld().FrameCount(), frame);
}

TEST(ScriptParsing, AFileThatCannotBeReadSaysSo)
{
    // A missing file comes back as an invalid script with an error in it, like a parse mistake, so
    // callers have one way to check for both.
    auto script = Script::FromFile(scriptAssets / "no_such_script.json");
    ASSERT_FALSE(script.IsValid());
    EXPECT_NE(script.Errors().front().Describe().find("no_such_script.json: cannot read the script"), std::string::npos);
}

TEST(ScriptParsing, AFilePastTheSizeOfAnyScriptIsRefusedUnread)
{
    TemporaryFolder folder("outwit-script-size");
    const std::filesystem::path large = folder.Path() / "large.json";
    // The stream is a temporary, so it is flushed and closed at the end of this line, before the
    // loop reads the file. The 5 MiB of padding are spaces between brackets, which JSON allows:
    // the text is a valid empty script, and only its size, over 4 MiB, can get it refused.
    std::ofstream(large) << "{\"steps\": [" << std::string(5 << 20, ' ') << "]}";
    // /dev/zero has no end and reports no useful size, so asking for the size first is not enough:
    // reading itself has to stop at the limit, or this test would hang. The second file covers the
    // ordinary case of a large file.
    for (const std::filesystem::path& file : {std::filesystem::path("/dev/zero"), large}) {
        SCOPED_TRACE(file);
        auto script = Script::FromFile(file);
        ASSERT_FALSE(script.IsValid());
        EXPECT_NE(script.Errors().front().Describe().find(file.string() + ": cannot read the script (it is larger than 4 MiB)"),
            std::string::npos)
            << script.Errors().front().Describe();
    }
}

namespace {
// A new fixture is built for each test, so each starts on a freshly loaded pad with empty
// histories. Tests may therefore compare an object's whole list of played states, not just its
// newest ones.
struct PadTest : ::testing::Test {
    // Before the harness: components may still log while the session is torn down.
    std::vector<std::string> log;
    Harness harness{PadOptions()};

    // A fatal failure in SetUp keeps the test's body from running, so the bodies may use the world
    // without checking that the scene loaded.
    void SetUp() override { ASSERT_TRUE(harness.Start("Pad")) << harness.StartFailure(); }

    // The states an object's Animator has played since the scene started, oldest first; the pad's
    // targets play one named after each pointer event they get. A missing object fails the test
    // and gives an empty list. An object without an Animator gives an empty list and no failure,
    // so a check for empty counts on the pad having put one there.
    std::vector<std::string> Played(std::string_view path)
    {
        SceneObject* object = harness.Find(path);
        EXPECT_TRUE(object) << path;
        auto* animator = object ? object->GetComponent<Animator>() : nullptr;
        return animator ? animator->PlayedStates() : std::vector<std::string>{};
    }

    // Not fatal: the test goes on after a failed step. The outcome's message names the step, which
    // the line reported here, being the same for all callers, can't.
    void Expect(const ScriptOutcome& outcome) { EXPECT_TRUE(outcome) << outcome.Message(); }
};

// The complete history of a target tapped exactly once. Comparing for equality also rules out a
// second tap, a drag or a press that was not released.
const std::vector<std::string> click{"Down", "Up", "Click"};
}

TEST_F(PadTest, ATapLandsOnTheMiddleOfTheObjectWhereverItsPivotAndParentsPutIt)
{
    // A plain target, one with its pivot in a corner and one under a turned parent. Aiming at the
    // pivot or leaving out the parent's rotation would miss the middle.
    for (const char* path : {"Canvas/Target", "Canvas/Corner", "Canvas/Turntable/Turned"}) {
        SCOPED_TRACE(path);
        Expect(harness.Tap(path));
        EXPECT_EQ(Played(path), click);
    }
    // Both decoys cover the pivot corners, not the middles.
    EXPECT_TRUE(Played("Canvas/CornerDecoy").empty());
    // An empty history here means the taps went past the decoys; had one been aimed at the pivot,
    // the decoy would have played Down.
    EXPECT_TRUE(Played("Canvas/TurnedDecoy").empty());
}

TEST_F(PadTest, ATapOnAPointPressesThereAndReleasesOnTheNextFrame)
{
    long frame = harness.GetWorld().FrameCount();
    Expect(harness.Tap(Vector2{300, 1500}));
    // One frame for the press and one for the release: a tap costs two frames, which matters to
    // scripts that count them.
    EXPECT_EQ(harness.GetWorld().FrameCount(), frame + 2);
    EXPECT_EQ(Played("Canvas/Target"), click);

    // A tap elsewhere must leave the target's history as it was, so the second comparison is with
    // the same single click.
    Expect(harness.Tap(Vector2{1000, 100}));
    EXPECT_EQ(Played("Canvas/Target"), click);
}

TEST_F(PadTest, PressMoveAndReleaseAreSeparateFramesWithTheFingerHeldBetween)
{
    // Each Do plays one step and returns, and the finger's state lives in the world's input, so it
    // stays down between the calls.
    Expect(harness.Do(R"({"press": "Canvas/Target"})"));
    EXPECT_TRUE(harness.GetWorld().Input().PointerHeld());
    EXPECT_EQ(Played("Canvas/Target"), (std::vector<std::string>{"Down"}));
    // This small move begins no drag: the history at the end is still a plain Down, Up, Click.
    Expect(harness.Do(R"({"move": [305, 1502]})"));
    EXPECT_EQ(harness.GetWorld().Input().PointerPosition(), (Vector2{305, 1502}));
    Expect(harness.Do(R"({"release": true})"));
    EXPECT_FALSE(harness.GetWorld().Input().PointerHeld());
    // Lifting the finger leaves the pointer at the place of the last move; a release without a
    // point doesn't send it back to the press.
    EXPECT_EQ(harness.GetWorld().Input().PointerPosition(), (Vector2{305, 1502}));
    EXPECT_EQ(Played("Canvas/Target"), click);
}

TEST_F(PadTest, ADragMovesEveryFrameFromStartToEndAndEndsTheDragWithoutAClick)
{
    World& world = harness.GetWorld();
    double start = world.GameTime();
    Expect(harness.Do(R"({"drag": {"from": "Canvas/Target", "to": [900, 1500], "seconds": 0.5}})"));
    // Only a lower bound: the press and the release may add frames to the half second of movement.
    EXPECT_GE(world.GameTime() - start, 0.5);
    EXPECT_EQ(world.Input().PointerPosition(), (Vector2{900, 1500}));
    auto played = Played("Canvas/Target");
    // Four entries are needed before the list is taken apart below, so that the first two and the
    // last two are there and don't overlap.
    ASSERT_GE(played.size(), 4u);
    EXPECT_EQ(played.front(), "Down");
    EXPECT_EQ(played[1], "BeginDrag");
    // Half a second at 60 frames a second: a move in each of about 30 frames.
    EXPECT_GE(std::count(played.begin(), played.end(), "Drag"), 25);
    // Up arrives before EndDrag, and the click is left out once a drag has begun, unlike in a tap,
    // where Up is followed by Click.
    EXPECT_EQ(std::vector<std::string>(played.end() - 2, played.end()), (std::vector<std::string>{"Up", "EndDrag"}));
    EXPECT_EQ(std::count(played.begin(), played.end(), "Click"), 0);
}

TEST_F(PadTest, AHoldKeepsTheFingerDownForTheGivenGameSeconds)
{
    World& world = harness.GetWorld();
    int heldFrames = 0;
    // Frame hooks run before the frame samples input, so they see the frame before.
    auto counting = world.AddFrameHook([&](double) { heldFrames += world.Input().PointerHeld() ? 1 : 0; });
    Expect(harness.Hold("Canvas/Target", 1.0));
    // One second is 60 held frames, and the upper limit of 1.1 allows 66. The tiny allowance is
    // for rounding in the comparison.
    EXPECT_GE(heldFrames / 60.0, 1.0 - 1e-9);
    EXPECT_LE(heldFrames / 60.0, 1.1);
    EXPECT_EQ(Played("Canvas/Target"), click);
}

TEST_F(PadTest, WaitsRunGameSecondsAndFramesRunFrames)
{
    World& world = harness.GetWorld();
    double start = world.GameTime();
    Expect(harness.Wait(0.5));
    EXPECT_GE(world.GameTime() - start, 0.5 - 1e-9);
    // The wait ends on the first frame that reaches its time, so it may run over, but by less than
    // one frame: 0.5 seconds are 30 frames of 1/60.
    EXPECT_LT(world.GameTime() - start, 0.5 + 1.0 / 60);
    long frame = world.FrameCount();
    Expect(harness.Frames(3));
    EXPECT_EQ(world.FrameCount(), frame + 3);

    // At half speed a game second takes two seconds of frames.
    world.SetTimeScale(0.5);
    // Counted anew, since the waits above moved the frame count on.
    frame = world.FrameCount();
    Expect(harness.Wait(1));
    // One game second at half speed is 2 seconds of frames, 2 * 60 = 120; one frame either way is
    // allowed for rounding.
    EXPECT_NEAR(static_cast<double>(world.FrameCount() - frame), 120, 1);
}

TEST_F(PadTest, AWaitOnAStoppedClockFailsInsteadOfRunningForever)
{
    // At scale 0 a frame adds nothing to the game time, so a wait that only compared clocks would
    // loop without end. It has to notice this and fail with a reason.
    harness.GetWorld().SetTimeScale(0);
    auto outcome = harness.Wait(1);
    EXPECT_FALSE(outcome);
    EXPECT_NE(outcome.Message().find("game time stands still"), std::string::npos) << outcome.Message();
}

TEST_F(PadTest, AWaitInTheBackgroundPassesOnTheRealClock)
{
    World& world = harness.GetWorld();
    // In the background the game clock stands as well, but here the wait must pass instead of
    // failing as it does at time scale 0: two seconds are counted as 120 frames.
    Expect(harness.Do(R"({"pause": true})"));
    double gameTime = world.GameTime();
    long frame = world.FrameCount();
    Expect(harness.Wait(2));
    EXPECT_EQ(world.GameTime(), gameTime);
    EXPECT_NEAR(static_cast<double>(world.FrameCount() - frame), 120, 1);
    Expect(harness.Do(R"({"resume": true})"));
    Expect(harness.Wait(1));
    // Still measured from before the pause: the total is the one second waited after resuming, so
    // the time in the background was not added later.
    EXPECT_NEAR(world.GameTime() - gameTime, 1, 0.02);
}

TEST_F(PadTest, DeviceStatesTakeEffectAtOnce)
{
    // A step and the question that tells whether it took hold. The question looks at the world
    // right after the step, with no frame run in between.
    struct Case {
        const char* step;
        std::function<bool(World&)> holds;
    };
    // The clock steps build on each other, so their order matters. From 90000, a day less an hour
    // adds 86400 - 3600 = 82800, and the 23 hours taken off remove the same 82800. The standing
    // 90000 seconds are 25 hours, which turn the fixed 23 December 09:05 into 24 December 10:05.
    const Case cases[] = {
        {R"({"accelerometer": [0.5, 3, -1]})",
            [](World& world) {
                return world.Input().Acceleration() == Vector3{0.5f, 3, -1};
            }},
        {R"({"orientation": "LandscapeLeft"})",
            [](World& world) { return world.Input().Orientation() == DeviceOrientation::LandscapeLeft; }},
        {R"({"microphone": 0.8})", [](World& world) { return world.Microphone().SimulatedLevel() == 0.8f; }},
        {R"({"battery": 0.15})", [](World& world) { return world.Device().batteryLevel == 0.15f; }},
        {R"({"clock": 90000})", [](World& world) { return world.Device().clockOffsetSeconds == 90000; }},
        // Moving adds to the offset that stands.
        {R"({"clock": {"days": 1, "hours": -1}})",
            [](World& world) { return world.Device().clockOffsetSeconds == 90000 + 82800; }},
        {R"({"clock": {"hours": -23}})", [](World& world) { return world.Device().clockOffsetSeconds == 90000; }},
        // The offset of the step before still adds to the fixed moment.
        {R"({"clock": {"at": "2026-12-23 09:05"}})",
            [](World&) {
                LocalTime now = Application::Now();
                return now.year == 2026 && now.month == 12 && now.day == 24 && now.hour == 10 && now.minute == 5;
            }},
        {R"({"setting": {"key": "HintAmount", "value": 3}})",
            [](World& world) { return world.Store().GetInt("HintAmount", 0) == 3; }},
        {R"({"setting": {"key": "language", "value": "fr"}})",
            [](World& world) { return world.Store().GetString("language", "") == "fr"; }},
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.step);
        long frame = harness.GetWorld().FrameCount();
        Expect(harness.Do(test.step));
        EXPECT_TRUE(test.holds(harness.GetWorld()));
        // These steps must not cost a frame, so a script can set several device states and have
        // the game meet them together in its next frame.
        EXPECT_EQ(harness.GetWorld().FrameCount(), frame);
    }
    // The orientation as the game polls it, once a frame has run.
    Expect(harness.Frames(1));
    // This is the game's own way of asking, which shows the new orientation only after a frame;
    // the table above asked the world's input, which has it at once.
    EXPECT_EQ(Input::Orientation(), DeviceOrientation::LandscapeLeft);
}

TEST_F(PadTest, AppNoticesReachEveryComponentInTheFrameTheStepRuns)
{
    // The component keeps a pointer to the fixture's log and writes its moments there, so the log
    // has to outlive it.
    harness.GetWorld().CreateObject("Recorder").AddComponent<RecordingComponent>(&log);
    Expect(harness.Frames(1));
    // The first frame lets the new component go through its start; clearing the log afterwards
    // leaves only what the four steps cause.
    log.clear();
    for (const char* step : {R"({"pause": true})", R"({"resume": true})", R"({"focus": false})", R"({"focus": true})"})
        Expect(harness.Do(step));
    std::vector<std::string> notices;
    // Steps that run frames also log updates, and how many doesn't matter here. Without them the
    // notices remain, in order, and a doubled or missing one shows.
    std::copy_if(log.begin(), log.end(), std::back_inserter(notices),
        [](auto& moment) { return moment != "Update" && moment != "FixedUpdate"; });
    EXPECT_EQ(notices, (std::vector<std::string>{"Paused", "Resumed", "Unfocused", "Focused"}));
}

namespace {
// Counts the frames in which the back key is reported as going down. A key reported for longer
// than its own frame would raise the count again.
class BackKeyWatcher : public Component {
public:
    int seen = 0;
    void Update() override { seen += Input::BackKeyWentDown() ? 1 : 0; }
};
}

TEST_F(PadTest, KeysArriveInTheFrameOfTheirStep)
{
    auto& watcher = harness.GetWorld().CreateObject("Watcher").AddComponent<BackKeyWatcher>();
    Expect(harness.Back());
    EXPECT_EQ(watcher.seen, 1);
    Expect(harness.Frames(2));
    // Two more frames leave the count at 1: the press is seen in one frame and is gone in the
    // next.
    EXPECT_EQ(watcher.seen, 1);

    // The tap gives the field the keyboard; the typed text goes to the field that has it. After
    // that "abc" loses its last letter and gains a "d", which makes "abd".
    Expect(harness.Tap("Canvas/Field"));
    Expect(harness.Type("abc"));
    Expect(harness.Do(R"({"backspace": 1})"));
    Expect(harness.Type("d"));
    Expect(harness.Do(R"({"enter": true})"));
    EXPECT_EQ(harness.Find("Canvas/Field")->GetComponent<InputField>()->text, "abd");
    // One "Edited" for the whole entry: five changes to the text, then enter, and the state was
    // played once, not once a change.
    EXPECT_EQ(Played("Canvas/Field"), (std::vector<std::string>{"Edited"}));
}

TEST_F(PadTest, WalkedStepsReachTheStepCounterInTheNextFrame)
{
    int reported = 0;
    double distance = 0;
    // The callback writes to this test's local variables, so the subscription has to be ended
    // before they go out of scope, as the last line does.
    auto* subscription = Services::Steps().Subscribe([&](int steps, double metres) {
        reported = steps;
        distance = metres;
    });
    ASSERT_TRUE(subscription);
    Expect(harness.Do(R"({"walk": 25})"));
    EXPECT_EQ(reported, 25);
    // Only the sign is checked: the script gives a number of steps, and how many metres they make
    // is left to the step counter.
    EXPECT_GT(distance, 0);
    Services::Steps().Unsubscribe(subscription);
}

TEST_F(PadTest, APinchMovesTwoFingersSymmetricallyFromOneSpreadToTheOther)
{
    World& world = harness.GetWorld();
    std::vector<float> spreads;
    auto measuring = world.AddFrameHook([&](double) {
        auto& touches = world.Input().Touches();
        // Frames before the fingers land or after one is gone have no spread to measure, so they
        // are passed over.
        if (touches.size() != 2)
            return;
        Vector2 middle = (touches[0].position + touches[1].position) * 0.5f;
        EXPECT_NEAR(middle.x, 540, 1e-3);
        EXPECT_NEAR(middle.y, 960, 1e-3);
        EXPECT_FLOAT_EQ(touches[0].position.y, touches[1].position.y);
        // The distance between the fingers, which lie level on both sides of the centre: a spread
        // of 200 puts them at x 440 and 640, one of 600 at 240 and 840.
        spreads.push_back((touches[1].position - touches[0].position).Length());
    });
    Expect(harness.Do(R"({"pinch": {"center": [540, 960], "from": 200, "to": 600, "seconds": 0.5}})"));
    // Half a second makes about 30 measured frames; 25 leaves some room. Fatal, as front() and
    // back() below need a list that isn't empty.
    ASSERT_GE(spreads.size(), 25u);
    EXPECT_FLOAT_EQ(spreads.front(), 200);
    EXPECT_FLOAT_EQ(spreads.back(), 600);
    // The spread must not shrink on the way, so the game sees one steady pinch outwards from
    // exactly 200 to exactly 600.
    EXPECT_TRUE(std::is_sorted(spreads.begin(), spreads.end()));
    // In the frame of the release a touch may still be listed as ended, so both states are
    // accepted. The empty check comes first and keeps [0] from being read on an empty list.
    EXPECT_TRUE(world.Input().Touches().empty() || world.Input().Touches()[0].phase == TouchPhase::Ended);
}

TEST_F(PadTest, ExpectationsPassWhenTheGameAgrees)
{
    // Gives the "played" expectation in the list its Click to find; the setting in the next line
    // does the same for "Character".
    Expect(harness.Tap("Canvas/Target"));
    Expect(harness.Do(R"({"setting": {"key": "Character", "value": "Zoe"}})"));
    for (const char* step : {
             R"({"expect": {"scene": "Pad"}})",
             R"({"expect": {"active": "Canvas/Target"}})",
             R"({"expect": {"active": "Canvas/Hidden", "is": false}})",
             R"({"expect": {"text": "Canvas/Label", "equals": "Ready"}})",
             R"({"expect": {"setting": "Character", "equals": "Zoe"}})",
             R"({"expect": {"trace": "scene", "text": "Pad"}})",
             R"({"expect": {"trace": "scene"}})",
             R"({"expect": {"played": "Canvas/Target", "state": "Click"}})",
         }) {
        SCOPED_TRACE(step);
        Expect(harness.Do(step));
    }
}

// Steps that end at once hand control straight back: a long run of them
// between two frames needs no more stack than one, in the browser's small
// stack too.
TEST_F(PadTest, ALongRunOfStepsThatEndAtOnceNeedsNoMoreStackThanOne)
{
    // The tap comes first and its Click is checked last, so the script passes only if the
    // thousands of steps in between were all carried out. At 30 characters each they make about
    // 900 kB of text.
    std::string steps = R"({"tap": "Canvas/Target"})";
    for (int i = 0; i < 30000; ++i)
        steps += R"(, {"expect": {"scene": "Pad"}})";
    steps += R"(, {"frames": 1}, {"expect": {"played": "Canvas/Target", "state": "Click"}})";
    auto script = Script::FromText(R"({"steps": [)" + steps + "]}", "long.json");
    // Checked apart from playing, so that a mistake in the text put together here is not taken for
    // a failure of the long run.
    ASSERT_TRUE(script.Errors().empty());
    Expect(harness.Play(script));
}

TEST_F(PadTest, AStepThatCannotBeDoneOrAnExpectationThatFailsSaysWhereAndWhy)
{
    struct Case {
        const char* steps;
        const char* pointer;
        const char* message;
    };
    // The cases share one running game, so their order counts. The drag to a missing object must
    // fail before the finger goes down on "Canvas/Target": the later case that expects "played:
    // nothing" for that target would otherwise find a Down.
    const Case cases[] = {
        {R"([{"tap": "Canvas/Nowhere"}])", "/steps/0/tap", "no object at \"Canvas/Nowhere\""},
        {R"([{"tap": "Canvas/Hidden"}])", "/steps/0/tap", "the object at \"Canvas/Hidden\" is not active"},
        {R"([{"drag": {"from": "Canvas/Target", "to": "Canvas/Gone"}}])", "/steps/0/drag", "no object at \"Canvas/Gone\""},
        {R"([{"expect": {"scene": "Main"}}])", "/steps/0/expect", "expected scene \"Main\", found \"Pad\""},
        {R"([{"expect": {"active": "Canvas/Hidden", "is": true}}])", "/steps/0/expect", "to be active, but it is not"},
        {R"([{"expect": {"active": "Canvas/Missing", "is": false}}])", "/steps/0/expect", "no object at \"Canvas/Missing\""},
        {R"([{"expect": {"text": "Canvas/Label", "equals": "Go"}}])", "/steps/0/expect", "to be \"Go\", found \"Ready\""},
        {R"([{"expect": {"text": "Canvas/Target", "equals": "Go"}}])", "/steps/0/expect", "has no TextLabel"},
        {R"([{"expect": {"setting": "HintAmount", "equals": 10}}])", "/steps/0/expect", "is not set"},
        {R"([{"setting": {"key": "K", "value": "5"}}, {"expect": {"setting": "K", "equals": 5}}])", "/steps/1/expect",
            "to be 5, found \"5\""},
        {R"([{"expect": {"trace": "vibrate"}}])", "/steps/0/expect", "no trace record of kind \"vibrate\" so far"},
        {R"([{"expect": {"trace": "scene", "text": "Main"}}])", "/steps/0/expect", "with text \"Main\""},
        {R"([{"expect": {"played": "Canvas/Target", "state": "Click"}}])", "/steps/0/expect",
            "has not played \"Click\" (played: nothing)"},
        {R"([{"expect": {"played": "Canvas/Label", "state": "Click"}}])", "/steps/0/expect", "has no Animator"},
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.steps);
        auto outcome = harness.Play(Script::FromText(std::string(R"({"steps": )") + test.steps + "}", "case.json"));
        // Exactly one failure: the script ends at the step that failed, even where, as with the
        // setting "K", an earlier step succeeded. The pointer then names the second step,
        // /steps/1.
        ASSERT_EQ(outcome.failures.size(), 1u);
        EXPECT_EQ(outcome.failures[0].file, "case.json");
        EXPECT_EQ(outcome.failures[0].pointer, test.pointer);
        EXPECT_NE(outcome.failures[0].message.find(test.message), std::string::npos) << outcome.Message();
    }
}

// What the level scripts check on objects: numbers within a tolerance, the
// picture, component and popup states, and how many trace records there are.
TEST_F(PadTest, ObjectExpectationsCompareWithinTheirToleranceAndSayWhatTheyFound)
{
    SceneObject& target = *harness.Find("Canvas/Target");
    target.SetPosition({310, 1490, 0});
    target.SetLocalScale({1.5f, 0.5f, 1});
    // -90 and 270 are the same direction, and the expectation of 270 must pass; a failure still
    // reports the angle as it is stored, -90.
    target.SetLocalRotation(-90);
    // The alpha byte 51 is 51 / 255 = 0.2, the number the "alpha" expectation uses. The same byte
    // makes "#ff8000" fail although red, green and blue agree: a colour written without alpha
    // means an opaque one.
    target.GetComponent<Image>()->color = Color::FromBytes(255, 128, 0, 51);
    target.GetComponent<PointerEventTrigger>()->SetEnabled(false);
    target.AddComponent<Button>().interactable = false;
    SceneObject& label = *harness.Find("Canvas/Label");
    auto& popup = label.AddComponent<PanelGroup>();
    // Hiding leaves the object active but sets the group's alpha to 0 and lets the pointer
    // through; "shown" looks at those two, as the failure message below says.
    popup.Hide();
    label.AddComponent<InputField>().text = "42";
    // Two equal records, so that "count" can be told apart from merely being there: 2 passes, 1
    // fails.
    harness.GetWorld().TraceLog().Add({0, 0, "log", "left swipe here", ""});
    harness.GetWorld().TraceLog().Add({0, 0, "log", "left swipe here", ""});

    struct Case {
        const char* step;
        const char* failure;  // empty: it passes
    };
    // The tolerance is 0.5 unless "within" says otherwise, and its edge is included: 312 against
    // 310 fails by default and passes within 2. A single number for the scale stands for both
    // axes, so 1.5 fails on [1.5, 0.5]. A component type that doesn't exist is reported
    // differently from one the object lacks, which shows up a misspelt name.
    const Case cases[] = {
        {R"({"expect": {"position": "Canvas/Target", "is": [310, 1490]}})", ""},
        {R"({"expect": {"position": "Canvas/Target", "is": [312, 1490], "within": 2}})", ""},
        {R"({"expect": {"position": "Canvas/Target", "is": [312, 1490]}})", "to be [312, 1490] within 0.5, found [310, 1490]"},
        {R"({"expect": {"scale": "Canvas/Target", "is": [1.5, 0.5]}})", ""},
        {R"({"expect": {"scale": "Canvas/Target", "is": 1.5}})", "found [1.5, 0.5]"},
        {R"({"expect": {"rotation": "Canvas/Target", "is": 270}})", ""},
        {R"({"expect": {"rotation": "Canvas/Target", "is": 90, "within": 1}})", "found -90"},
        {R"({"expect": {"color": "Canvas/Target", "is": [255, 128, 0, 51]}})", ""},
        {R"({"expect": {"color": "Canvas/Target", "is": "#ff8000"}})", "found [255, 128, 0, 51]"},
        {R"({"expect": {"alpha": "Canvas/Target", "is": 0.2}})", ""},
        {R"({"expect": {"alpha": "Canvas/Target", "is": 1}})", "found 0.2"},
        {R"({"expect": {"color": "Canvas/Hidden", "is": [255, 255, 255]}})", ""},
        {R"({"expect": {"picture": "Canvas/Target", "is": ""}})", ""},
        {R"({"expect": {"picture": "Canvas/Target", "is": "Pictures/Ui/white"}})", "found none"},
        {R"({"expect": {"enabled": "Canvas/Target", "component": "PointerEventTrigger", "is": false}})", ""},
        {R"({"expect": {"enabled": "Canvas/Target", "component": "Animator"}})", ""},
        {R"({"expect": {"enabled": "Canvas/Target", "component": "PointerEventTrigger"}})", "but it is disabled"},
        {R"({"expect": {"enabled": "Canvas/Target", "component": "TapDetection"}})", "has no TapDetection"},
        {R"({"expect": {"enabled": "Canvas/Target", "component": "Tapdetection"}})", "no component type \"Tapdetection\""},
        {R"({"expect": {"shown": "Canvas/Label", "is": false}})", ""},
        {R"({"expect": {"shown": "Canvas/Label"}})", "but its alpha is 0 and it lets through the pointer"},
        {R"({"expect": {"shown": "Canvas/Target"}})", "has no PanelGroup"},
        {R"({"expect": {"interactable": "Canvas/Target", "is": false}})", ""},
        {R"({"expect": {"interactable": "Canvas/Target"}})", "but it is not interactable"},
        {R"({"expect": {"input": "Canvas/Label", "equals": "42"}})", ""},
        {R"({"expect": {"input": "Canvas/Label", "equals": "4"}})", "to hold \"4\", found \"42\""},
        {R"({"expect": {"siblingIndex": "Canvas/Target", "is": 0}})", ""},
        {R"({"expect": {"siblingIndex": "Canvas/Target", "is": 2}})", "at child position 2, found 0"},
        {R"({"expect": {"trace": "log", "text": "left swipe here", "count": 2}})", ""},
        {R"({"expect": {"trace": "log", "text": "up swipe", "count": 0}})", ""},
        {R"({"expect": {"trace": "log", "text": "left swipe here", "count": 1}})",
            "expected 1 trace record of kind \"log\" with text \"left swipe here\" so far, found 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        auto outcome = harness.Do(c.step);
        // An empty failure text marks a case that has to pass; for the others exactly one failure
        // must hold the text.
        if (!*c.failure) {
            EXPECT_TRUE(outcome) << outcome.Message();
            continue;
        }
        ASSERT_EQ(outcome.failures.size(), 1u);
        EXPECT_NE(outcome.failures[0].message.find(c.failure), std::string::npos) << outcome.Message();
    }
}

TEST(ScriptParsing, ObjectExpectationsNeedTheirValues)
{
    struct Case {
        const char* expect;
        const char* pointer;
        const char* message;
    };
    const Case cases[] = {
        {R"({"position": "A"})", "/steps/0/expect", "missing member \"is\""},
        {R"({"position": "A", "is": 3})", "/steps/0/expect/is", "expected [x, y], found a number"},
        {R"({"scale": "A", "is": [1]})", "/steps/0/expect/is", "expected [x, y] or one number"},
        {R"({"rotation": "A", "is": 1, "within": -1})", "/steps/0/expect/within", "0 or more"},
        {R"({"color": "A", "is": "red"})", "/steps/0/expect/is", "expected a colour"},
        {R"({"enabled": "A"})", "/steps/0/expect", "missing member \"component\""},
        {R"({"trace": "log", "count": -1})", "/steps/0/expect/count", "0 or more"},
        {R"({"shown": "A", "is": "yes"})", "/steps/0/expect/is", "expected true or false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expect);
        // Wraps the case as the only step of a script, so the pointers all begin with
        // /steps/0/expect. No game is started: these mistakes have to be found while reading,
        // before an object is looked up.
        Script script = Script::FromText(std::string(R"({"steps": [{"expect": )") + c.expect + "}]}", "case.json");
        ASSERT_FALSE(script.Errors().empty());
        EXPECT_EQ(script.Errors()[0].pointer, c.pointer);
        EXPECT_NE(script.Errors()[0].message.find(c.message), std::string::npos) << script.Errors()[0].message;
    }
}

TEST_F(PadTest, AFailedStepEndsTheScript)
{
    // The second step would succeed by itself, so the target's empty history shows that the script
    // stopped at the first.
    auto outcome
        = harness.Play(Script::FromText(R"({"steps": [{"tap": "Canvas/Nowhere"}, {"tap": "Canvas/Target"}]})", "stop.json"));
    EXPECT_FALSE(outcome);
    EXPECT_TRUE(Played("Canvas/Target").empty());
}

TEST_F(PadTest, AfterQuitOnlyStepsThatNeedNoFramesStillRun)
{
    Expect(harness.Do(R"({"quit": true})"));
    EXPECT_TRUE(harness.TraceLog().Contains("quit", ""));
    long frame = harness.GetWorld().FrameCount();
    // An expectation needs no frame, so what the game left behind can still be checked after it
    // has quit.
    Expect(harness.Do(R"({"expect": {"trace": "quit"}})"));
    auto tap = harness.Tap("Canvas/Target");
    EXPECT_FALSE(tap);
    EXPECT_NE(tap.Message().find("the game has quit"), std::string::npos) << tap.Message();
    // The refused tap must not have moved the game on by a frame, not even for its press.
    EXPECT_EQ(harness.GetWorld().FrameCount(), frame);
}

namespace {
// Writes a setting at each of the two moments a run can end with.
class EndWriter : public Component {
public:
    void AppQuitting() override { Settings().SetInt("SavedOnQuit", 1); }
    // Runs when the object is taken down. After a quit this write reaches the file as well, so the
    // settings have to be stored after the teardown, not only at the quitting notice.
    void Destroyed() override { Settings().SetInt("SavedOnTeardown", 1); }
};
}

TEST(HarnessRuns, OnlyAQuitLetsTheGameSaveAKillLosesWhatACrashLoses)
{
    struct Case {
        const char* ending;
        bool quit;
        bool savedOnQuit;
        bool savedOnTeardown;
    };
    // A quit must keep both writes and a kill neither, as a process that dies gets no chance to
    // run its closing code.
    for (auto test : {Case{"quit", true, true, true}, Case{"kill", false, false, false}}) {
        SCOPED_TRACE(test.ending);
        Harness harness(PadOptions());
        ASSERT_TRUE(harness.Start("Pad")) << harness.StartFailure();
        harness.GetWorld().CreateObject("Writer").AddComponent<EndWriter>();
        // The writer lives through one frame before the end, so it is a running component when the
        // quit or the kill comes.
        ASSERT_TRUE(harness.Frames(1));
        if (test.quit)
            harness.Quit();
        else
            harness.Kill();
        EXPECT_EQ(harness.TraceLog().Contains("quit", ""), test.quit);
        if (!test.quit) {
            // A killed run can't go on: asking for a frame fails with a message that says so,
            // until the harness is started again below.
            auto late = harness.Frames(1);
            EXPECT_NE(late.Message().find("killed"), std::string::npos) << late.Message();
        }
        // A second run on the same profile sees what reached the file.
        ASSERT_TRUE(harness.Start("Pad")) << harness.StartFailure();
        // The same harness is started again, and its temporary profile lasts as long as it does,
        // so these keys come from what the first run stored.
        EXPECT_EQ(harness.Settings().HasKey("SavedOnQuit"), test.savedOnQuit);
        EXPECT_EQ(harness.Settings().HasKey("SavedOnTeardown"), test.savedOnTeardown);
    }
}

TEST(HarnessRuns, ATemporaryProfileGoesWithTheHarnessAndAGivenOneStays)
{
    // Declared outside the block so that the path can still be looked at after the harness is
    // gone.
    std::filesystem::path temporary;
    {
        Harness harness(PadOptions());
        temporary = harness.Profile();
        ASSERT_TRUE(harness.Start("Pad"));
        ASSERT_TRUE(harness.Do(R"({"setting": {"key": "K", "value": 1}})"));
        ASSERT_TRUE(harness.Frames(1));
        // Proves that there was something to remove; without this check the one after the block
        // would also pass if the profile had not been written.
        EXPECT_TRUE(std::filesystem::exists(temporary / "settings.json"));
    }
    EXPECT_FALSE(std::filesystem::exists(temporary));

    // This folder belongs to the test, and it is declared before the harness so that it outlives
    // it; the harness must leave a profile it was given in place.
    TemporaryFolder kept;
    {
        Harness harness(PadOptions(kept.Path()));
        ASSERT_TRUE(harness.Start("Pad"));
        ASSERT_TRUE(harness.Do(R"({"setting": {"key": "K", "value": 1}})"));
        ASSERT_TRUE(harness.Frames(1));
    }
    EXPECT_TRUE(std::filesystem::exists(kept.Path() / "settings.json"));
}

TEST(HarnessRuns, AStartOnASceneThatCannotLoadGivesTheReason)
{
    Harness harness(PadOptions());
    // A scene that can't be loaded makes Start return false, with the reason kept for
    // StartFailure, which has to name the scene that was asked for.
    EXPECT_FALSE(harness.Start("Missing"));
    EXPECT_NE(harness.StartFailure().find("Missing"), std::string::npos) << harness.StartFailure();
}
