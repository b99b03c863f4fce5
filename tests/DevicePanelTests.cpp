// The device panel's actions reach the engine as the phone's sensors and
// notices would (acceleration, orientation, app notices, steps, battery,
// clock, microphone); its buttons are hit where they are drawn; and the
// desktop's sound output mixes the players it hears.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <filesystem>

#include <cstdlib>
#include <set>

#include "app/window/AudioOutput.h"
#include "app/desktop/DesktopGame.h"
#include "app/window/DevicePanel.h"
#include "app/window/Screenshot.h"
#include "app/window/TextCache.h"
#include "app/window/MicrophoneCapture.h"
#include "engine/DeviceState.h"
#include "core/AudioManager.h"
#include "engine/LocalSteps.h"
#include "engine/MicrophoneSystem.h"
#include "platform/Application.h"
#include "platform/AudioPlayer.h"
#include "platform/Microphone.h"
#include "tests/TestWorld.h"

namespace {
using Action = DevicePanel::Action;

// Applies panel actions to a TestWorld and reads the result where the game would: input,
// application, microphone and step reports. Some actions, such as battery and clock, take effect
// at once; others, such as turning, shaking, walking and leaving, show after a frame, in which the
// panel's Update must come before the world's step. Further tests hold the panel's layout, keys,
// colours and status lines against each other. The sound tests build clips from known samples and
// call Mix directly, so they can compare the output number by number without a sound device.
class DevicePanelTest : public ::testing::Test {
protected:
    // The steps service is a member built on the world, so it is handed over in the constructor's
    // body, when both exist.
    DevicePanelTest() { test.UseServices({.steps = &steps}); }

    // One frame as the desktop runs it: the panel first, then the world.
    void Frame(double seconds = 1.0 / 60)
    {
        // Update passes the panel's readings on first, so components that run in this step see
        // them in the same frame.
        panel.Update(test.world, seconds);
        test.world.Step(seconds);
    }
    InputState& Input() { return test.world.Input(); }

    // Before the world, which reports moments into it until it is gone.
    std::vector<std::string> moments;
    TestWorld test;
    LocalSteps steps{test.world};
    DevicePanel panel;
};

TEST_F(DevicePanelTest, EachOrientationTurnsThePhoneAndItsGravity)
{
    struct Case {
        Action action;
        DeviceOrientation orientation;
        Vector3 gravity;
    };
    // Gravity is in the phone's own axes and in g, so each reading has length 1 along one axis.
    // Portrait comes last, so it is reached by a real turn: an untouched panel already rests at
    // {0, -1, 0}.
    const Case cases[] = {
        {Action::FaceDown, DeviceOrientation::FaceDown, {0, 0, 1}},
        {Action::PortraitUpsideDown, DeviceOrientation::PortraitUpsideDown, {0, 1, 0}},
        {Action::LandscapeLeft, DeviceOrientation::LandscapeLeft, {-1, 0, 0}},
        {Action::LandscapeRight, DeviceOrientation::LandscapeRight, {1, 0, 0}},
        {Action::FaceUp, DeviceOrientation::FaceUp, {0, 0, -1}},
        {Action::Portrait, DeviceOrientation::Portrait, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        panel.Apply(c.action, test.world);
        Frame();
        EXPECT_EQ(Input().Orientation(), c.orientation);
        EXPECT_EQ(Input().Acceleration(), c.gravity) << static_cast<int>(c.orientation);
    }
}

// The window's phone picture turns as the phone is held, so the levels about
// turning the phone look right: upside down, or lying on either side.
TEST(DevicePanelTurn, EachOrientationTurnsThePictureAsThePhoneLies)
{
    struct Case {
        DeviceOrientation orientation;
        int quarterTurns;  // counter-clockwise
    };
    // Lying on its left edge, the phone needs one counter-clockwise quarter turn to bring that
    // edge to the bottom; three such turns do the same for the right edge. Flat or unknown
    // orientations have no edge that points down, so the picture stays upright.
    const Case cases[] = {
        {DeviceOrientation::Portrait, 0},
        {DeviceOrientation::PortraitUpsideDown, 2},
        {DeviceOrientation::LandscapeLeft, 1},  // its left edge down, as the panel's gravity has it
        {DeviceOrientation::LandscapeRight, 3},
        {DeviceOrientation::FaceUp, 0},
        {DeviceOrientation::FaceDown, 0},
        {DeviceOrientation::Unknown, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuarterTurnsOf(c.orientation), c.quarterTurns) << static_cast<int>(c.orientation);
}

// The panel's sound line says what the player hears: the game's own sound
// and music settings as the options switch them, or that there is no device.
TEST_F(DevicePanelTest, TheSoundLineFollowsTheGamesSoundSetting)
{
    auto& holder = test.world.CreateObject("Holder");
    for (const char* name : {"MusicBackground", "SoundClick", "SoundWin", "SoundLose", "SoundPopupOpen", "SoundPopupClose",
             "SoundClaim", "SoundPickUp", "SoundDrop"})
        test.world.CreateObject(name, &holder).AddComponent<AudioPlayer>();
    auto& audio = holder.AddComponent<AudioManager>();
    struct Case {
        bool device;
        bool sound;
        bool music;
        const char* line;
    };
    // The last case has both settings on, to show that a missing device takes precedence over
    // them.
    const Case cases[] = {
        {true, true, true, "Sound: on, music on"},
        {true, false, true, "Sound: off, music on"},
        {true, true, false, "Sound: on, music off"},
        {false, true, true, "Sound: no device"},
    };
    for (const Case& c : cases) {
        audio.SoundOn(c.sound);
        audio.MusicOn(c.music);
        PanelStatus status;
        status.soundDevice = c.device;
        auto lines = PanelStatusLines(panel, test.world, status);
        // The line may stand anywhere in the list, but its whole text must match.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const PanelLine& line) { return line.text == c.line; }))
            << c.line;
    }
    test.world.Clear();
}

TEST_F(DevicePanelTest, ShakeSpikesForAFewFramesThenRests)
{
    panel.Apply(Action::Shake, test.world);
    int strong = 0;
    float lastSwing = 0;
    // Runs four frames longer than the shake, so a shake that lasted too long would raise the
    // count above shakeFrames.
    for (int frame = 0; frame < DevicePanel::shakeFrames + 4; ++frame) {
        Frame();
        Vector3 reading = Input().Acceleration();
        // What a shake detector compares with its 3.6 g threshold.
        if (reading.SquaredLength() >= 3.6f * 3.6f) {
            ++strong;
            // The sign of x must differ from the previous strong reading. lastSwing starts at 0,
            // which counts as not positive, so the first swing has to go to the positive side.
            EXPECT_NE(reading.x > 0, lastSwing > 0) << "a shake swings back and forth, frame " << frame;
            lastSwing = reading.x;
        }
    }
    EXPECT_EQ(strong, DevicePanel::shakeFrames);
    // After the shake the reading returns to that of the orientation held, here upright.
    EXPECT_EQ(Input().Acceleration(), (Vector3{0, -1, 0}));
    EXPECT_FALSE(panel.IsShaking());
}

TEST_F(DevicePanelTest, TiltForwardTogglesAndTurningEndsIt)
{
    panel.Apply(Action::TiltForward, test.world);
    Frame();
    Vector3 tilted = Input().Acceleration();
    // A tilt detector wants the screen up (z < -0.1) and the top edge down (y > 0.1).
    EXPECT_EQ(tilted, (Vector3{0, 0.2f, -0.5f}));
    Frame();
    EXPECT_EQ(Input().Acceleration(), tilted) << "the tilt lasts while toggled";

    // The same action a second time switches the tilt off, and the upright reading comes back.
    panel.Apply(Action::TiltForward, test.world);
    Frame();
    EXPECT_EQ(Input().Acceleration(), (Vector3{0, -1, 0}));

    // Tilt and turn are applied with no frame between them, so the turn has to cancel a tilt that
    // no frame has shown yet.
    panel.Apply(Action::TiltForward, test.world);
    panel.Apply(Action::FaceUp, test.world);
    Frame();
    EXPECT_FALSE(panel.IsTilted());
    EXPECT_EQ(Input().Acceleration(), (Vector3{0, 0, -1}));
}

TEST_F(DevicePanelTest, LeavingTheAppPausesAndComesBackAfterAMoment)
{
    test.world.CreateObject("Watcher").AddComponent<RecordingComponent>(&moments);
    Frame();
    // Drops what the component recorded while starting, so the list begins with the trip away.
    moments.clear();

    panel.Apply(Action::LeaveApp, test.world);
    panel.Apply(Action::LeaveApp, test.world);  // already away: no second trip
    Frame();
    // Reads moments anew on every call and leaves out the per-frame entries. The list is not
    // cleared in between, so later checks expect the earlier notices too.
    auto noticesOnly = [&] {
        std::vector<std::string> notices;
        for (auto& moment : moments)
            if (moment != "Update" && moment != "FixedUpdate")
                notices.push_back(moment);
        return notices;
    };
    // The order matters to the game: pausing comes before losing focus, and on return resuming
    // comes before gaining it. A second trip would show up as a repeated pair.
    EXPECT_EQ(noticesOnly(), (std::vector<std::string>{"Paused", "Unfocused"}));
    EXPECT_TRUE(panel.IsAway());

    // With the frame above this makes 31 frames, about 0.52 s.
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(noticesOnly().size(), 2u) << "still away half a second later";
    // Now 71 frames, about 1.18 s, so the return must fall between the two checks.
    for (int i = 0; i < 40; ++i)
        Frame();
    EXPECT_EQ(noticesOnly(), (std::vector<std::string>{"Paused", "Unfocused", "Resumed", "Focused"}));
    EXPECT_FALSE(panel.IsAway());
}

TEST_F(DevicePanelTest, WalkingReportsStepsPastOneMetre)
{
    std::vector<std::pair<int, double>> reports;
    // Subscribed before the walk, so an early report would be caught by the check for an empty
    // list.
    steps.Subscribe([&](int count, double distance) { reports.emplace_back(count, distance); });
    panel.Apply(Action::Walk, test.world);
    EXPECT_TRUE(reports.empty()) << "reports come with the next frame";
    Frame();
    // The whole walk arrives as one report, not as one for each step.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, DevicePanel::walkedSteps);
    EXPECT_GT(reports[0].second, 1.0) << "a step counter level completes past one metre";
}

TEST_F(DevicePanelTest, BatteryStepsByTenPercentWithinItsRange)
{
    struct Case {
        float start;
        Action action;
        float expected;
    };
    // The first two cases are plain steps of 0.10; the others start near or at an end and must
    // stop there: 0.95 goes to 1.0, not 1.05.
    const Case cases[] = {
        {0.57f, Action::BatteryUp, 0.67f},
        {0.57f, Action::BatteryDown, 0.47f},
        {0.95f, Action::BatteryUp, 1.0f},
        {1.0f, Action::BatteryUp, 1.0f},
        {0.05f, Action::BatteryDown, 0.0f},
        {0.0f, Action::BatteryDown, 0.0f},
    };
    for (const Case& c : cases) {
        test.world.Device().batteryLevel = c.start;
        panel.Apply(c.action, test.world);
        // Read without running a frame, because the battery changes as soon as the action is
        // applied.
        EXPECT_FLOAT_EQ(Application::BatteryLevel(), c.expected) << c.start;
    }
    // Goes up to 0.8 and back, staying clear of both ends, since a step cut short at a limit could
    // not be undone by the opposite one.
    test.world.Device().batteryLevel = 0.5f;
    for (int i = 0; i < 3; ++i)
        panel.Apply(Action::BatteryUp, test.world);
    for (int i = 0; i < 3; ++i)
        panel.Apply(Action::BatteryDown, test.world);
    EXPECT_FLOAT_EQ(Application::BatteryLevel(), 0.5f) << "whole percents do not drift";
}

TEST_F(DevicePanelTest, ClockMovesByHoursAndDaysAndResets)
{
    long long before = Application::UnixTime();
    panel.Apply(Action::ClockHour, test.world);
    EXPECT_EQ(test.world.Device().clockOffsetSeconds, 3600);
    panel.Apply(Action::ClockDay, test.world);
    panel.Apply(Action::ClockDay, test.world);
    // Offsets add up: one hour and two days make 3600 + 172800 = 176400 seconds.
    EXPECT_EQ(test.world.Device().clockOffsetSeconds, 3600 + 2 * 86400);
    // The real clock keeps running during the test, hence the tolerance of 2 seconds.
    EXPECT_NEAR(static_cast<double>(Application::UnixTime() - before), 3600 + 2 * 86400, 2);
    panel.Apply(Action::ClockReset, test.world);
    // One reset removes the whole offset, not just the last step.
    EXPECT_EQ(test.world.Device().clockOffsetSeconds, 0);
}

TEST_F(DevicePanelTest, BlowHoldsTheMicrophoneLevelUntilReleased)
{
    MicrophoneSystem& microphone = test.world.Microphone();
    RecordingBuffer* recording = microphone.Start(microphone.devices.front(), true, 1, 44100);
    ASSERT_NE(recording, nullptr);
    // Gives the loudest of the last 256 samples before the recording position. A 60th of a second
    // at 44100 samples a second is 735, so the window fits into one frame.
    auto peakOfLastFrame = [&] {
        std::vector<float> samples(256);
        int position = microphone.Position("");
        // The start is held at 0 for a recording that has fewer than 256 samples so far.
        EXPECT_TRUE(microphone.GetData(recording, samples, std::max(position - 256, 0)));
        float peak = 0;
        for (float sample : samples)
            peak = std::max(peak, std::abs(sample));
        return peak;
    };
    Frame();
    EXPECT_EQ(peakOfLastFrame(), 0);

    panel.Apply(Action::Blow, test.world);
    // Two frames put enough new samples behind the position that none from before the change is
    // left in the window.
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(peakOfLastFrame(), DevicePanel::blowLevel);
    EXPECT_TRUE(panel.IsBlowing());

    // Blowing lasts from Apply to Release, so without this call the level would stay up.
    panel.Release(Action::Blow, test.world);
    Frame();
    Frame();
    EXPECT_EQ(peakOfLastFrame(), 0);
    EXPECT_FALSE(panel.IsBlowing());
}

TEST_F(DevicePanelTest, BlowSpeaksForTheRealMicrophoneWhileHeld)
{
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // The null test has to come first, as a std::string cannot be made from a null pointer.
    // Another driver might deliver real sound and spoil the comparison with 0 below.
    if (!driver || std::string(driver) != "dummy")
        GTEST_SKIP() << "needs SDL's dummy audio driver, whose microphone hears silence";
    MicrophoneSystem& microphone = test.world.Microphone();
    MicrophoneCapture capture;
    // Update decides each time whether the device should be open, so the test calls it after every
    // change: no recording, a recording without permission, then both.
    capture.Update(test.world);
    EXPECT_FALSE(capture.IsCapturing()) << "no recording, no listening";

    RecordingBuffer* recording = microphone.Start(microphone.devices.front(), true, 1, 44100);
    ASSERT_NE(recording, nullptr);
    capture.Update(test.world);
    EXPECT_FALSE(capture.IsCapturing()) << "a recording the player has not allowed opens no device";
    panel.Apply(Action::AllowMicrophone, test.world);
    // Capture runs between the panel and the world, so it sees the panel's latest state and its
    // samples are there for the step.
    auto frame = [&] {
        panel.Update(test.world, 1.0 / 60);
        capture.Update(test.world);
        test.world.Step(1.0 / 60);
        // World time is simulated but SDL's device runs in real time, so the frame waits for it to
        // deliver samples.
        SDL_Delay(20);
    };
    auto peak = [&] {
        std::vector<float> samples(256);
        int position = microphone.Position("");
        microphone.GetData(recording, samples, std::max(position - 256, 0));
        float loudest = 0;
        for (float sample : samples)
            loudest = std::max(loudest, std::abs(sample));
        return loudest;
    };
    frame();
    ASSERT_TRUE(capture.IsCapturing());
    panel.Apply(Action::Blow, test.world);
    frame();
    frame();
    EXPECT_FLOAT_EQ(peak(), DevicePanel::blowLevel);
    panel.Release(Action::Blow, test.world);
    // Marks where recording stood when the blowing stopped.
    int released = microphone.Position("");
    for (int i = 0; i < 10; ++i)
        frame();
    // This also gives the next check its meaning: once the position is more than 256 past the
    // mark, the window holds nothing recorded during the blow.
    EXPECT_GT(microphone.Position(""), released + 256) << "the device's samples come in";
    EXPECT_EQ(peak(), 0) << "the silent device speaks again";

    // Ending the recording does not close the device by itself; the next Update notices and does.
    microphone.End(microphone.devices.front());
    capture.Update(test.world);
    EXPECT_FALSE(capture.IsCapturing()) << "the device closes when the game stops recording";
}

TEST(DevicePanelKeys, EveryActionHasItsOwnKeyListedInTheHelp)
{
    std::set<SDL_Keycode> keys;
    std::string help = DesktopKeysHelp();
    for (auto& info : DevicePanel::Actions()) {
        // insert reports false for a key that is already in the set, which means two actions share
        // it.
        EXPECT_TRUE(keys.insert(info.key).second) << info.label << " shares its key";
        EXPECT_EQ(DevicePanel::ActionForKey(info.key), info.action) << info.label;
        EXPECT_NE(help.find(info.label), std::string::npos) << info.label;
        // The spaces around the name make it match as an entry of the key list; a one-letter name
        // alone would be found inside almost any word.
        EXPECT_NE(help.find(std::string("  ") + info.keyName + " "), std::string::npos) << info.keyName;
    }
    // A new action has to be counted here as well.
    EXPECT_EQ(DevicePanel::Actions().size(), 18u);
    // The battery actions must also answer to the keypad.
    EXPECT_EQ(DevicePanel::ActionForKey(SDLK_KP_PLUS), Action::BatteryUp);
    EXPECT_EQ(DevicePanel::ActionForKey(SDLK_KP_MINUS), Action::BatteryDown);
    // Keys with a use elsewhere must yield no action, or one press would do two things.
    EXPECT_EQ(DevicePanel::ActionForKey(SDLK_ESCAPE), std::nullopt) << "Escape is the back key";
    EXPECT_EQ(DevicePanel::ActionForKey(SDLK_F12), std::nullopt) << "F12 takes screenshots";
    for (const char* control : {"Escape", "F12", "Ctrl"})
        EXPECT_NE(help.find(control), std::string::npos) << control;
}

TEST(DevicePanelLayout, ButtonsAreHitWhereTheyAreDrawn)
{
    // The buttons must fit and stay apart in a short panel as well as in a tall one.
    for (int height : {960, 1920, 420}) {
        // The panel starts at x = 1000, so layout or hit code that ignored the area's origin would
        // fail.
        SDL_Rect area{1000, 0, devicePanelWidth, height};
        auto buttons = LayOutPanel(area);
        ASSERT_EQ(buttons.size(), DevicePanel::Actions().size());
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const SDL_Rect& rect = buttons[i].rect;
            SDL_Rect inside;
            // A button lies wholly inside the panel when its intersection with the area is the
            // button itself. The && matters: inside is compared after SDL has filled it.
            EXPECT_TRUE(SDL_IntersectRect(&rect, &area, &inside) && SDL_RectEquals(&inside, &rect))
                << "button " << i << " at height " << height;
            EXPECT_EQ(PanelActionAt(area, rect.x + rect.w / 2, rect.y + rect.h / 2), buttons[i].action);
            // The buttons form one column in list order, so each may start no higher than the
            // bottom of the one before.
            if (i > 0) {
                EXPECT_GE(rect.y, buttons[i - 1].rect.y + buttons[i - 1].rect.h) << "buttons overlap at height " << height;
            }
        }
        // One pixel outside the panel but level with the first button, so it is x alone that rules
        // it out.
        EXPECT_EQ(PanelActionAt(area, 999, buttons[0].rect.y + 2), std::nullopt) << "left of the panel";
        EXPECT_EQ(PanelActionAt(area, 1010, 2), std::nullopt) << "the title is no button";
    }
}

// --- sound -----------------------------------------------------------------

class AudioOutputTest : public ::testing::Test {
protected:
    AudioPlayer& Player(const std::string& name, std::vector<float> samples)
    {
        auto data = std::make_shared<SoundData>();
        data->name = name;
        // The samples are supplied by hand, so the clip is marked as decoded already.
        data->decoded = true;
        data->samples = std::move(samples);
        auto& player = test.world.CreateObject(name).AddComponent<AudioPlayer>();
        player.clip = SoundClip(name, data);
        return player;
    }

    // Makes each sample tell its own position: with scale 1 and 100 samples, sample 10 is 0.10. A
    // mix that starts at the wrong place then gives a wrong number. The scale itself is never
    // reached.
    static std::vector<float> Ramp(std::size_t count, float scale)
    {
        std::vector<float> samples(count);
        for (std::size_t i = 0; i < count; ++i)
            samples[i] = scale * static_cast<float>(i) / count;
        return samples;
    }

    TestWorld test;
    AudioOutput output;
};

TEST_F(AudioOutputTest, PlayersAreMixedFromWhereTheyAreWithTheirVolume)
{
    // The mixed values stay below 0.05 in the stretch compared here, so keeping the mix within
    // range does not affect them.
    auto ramp = Ramp(44100, 0.8f);
    AudioPlayer& loud = Player("Loud", ramp);
    AudioPlayer& quiet = Player("Quiet", ramp);
    AudioPlayer& muted = Player("Muted", ramp);
    // Its samples are all 1, so the smallest share of it in the mix would show.
    Player("Idle", std::vector<float>(44100, 1.0f));  // never played
    quiet.volume = 0.25f;
    muted.mute = true;
    test.Frames(1);
    loud.Play();
    quiet.Play();
    muted.Play();
    test.Frames(1);           // one frame into the clips
    // The players have moved on by one frame since Play, and 44100 / 60 = 735.
    std::size_t start = 735;  // 1/60 s at 44100 Hz

    std::vector<float> out(1000);
    output.Mix(test.world, out.data(), out.size());
    // Both players use the same ramp, so full volume and 0.25 add up to 1.25 times the sample; the
    // muted one adds nothing.
    for (std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{500}, std::size_t{999}})
        EXPECT_NEAR(out[i], ramp[start + i] * 1.25f, 1e-6) << i;

    // The next frame carries on from the samples already queued: running a
    // few milliseconds ahead of the players is no reason to repeat any.
    test.Frames(1);
    output.Mix(test.world, out.data(), 10);
    // The players now stand at sample 1470, but the last mix already went up to 735 + 1000 = 1735.
    // The output continues there, 265 samples or about 6 ms ahead, instead of going back.
    EXPECT_NEAR(out[0], ramp[start + 1000] * 1.25f, 1e-6);

    // Starting a player again starts its sound again.
    loud.Stop();
    quiet.Stop();
    muted.mute = false;
    // Played again and no longer muted, it is the one player left. One frame later it is at sample
    // 735 again, which shows that the earlier lead over the player has been dropped.
    muted.Play();
    test.Frames(1);
    output.Mix(test.world, out.data(), 10);
    EXPECT_NEAR(out[0], ramp[start], 1e-6);
}

TEST_F(AudioOutputTest, LoopsWrapAndLoudMixesStayInRange)
{
    AudioPlayer& loop = Player("Loop", Ramp(100, 1.0f));
    loop.loop = true;
    AudioPlayer& loud = Player("Loud", std::vector<float>(44100, 0.7f));
    test.Frames(1);
    loop.Play();
    loud.Play();
    // No frame has passed since Play, so out[i] is built from sample i of each clip, and 250
    // samples cover the loop two and a half times.
    std::vector<float> out(250);
    output.Mix(test.world, out.data(), out.size());
    // The loop sample plus 0.7, cut at 1.
    EXPECT_NEAR(out[10], 0.7f + 0.10f, 1e-6);
    EXPECT_NEAR(out[110], 0.7f + 0.10f, 1e-6) << "the loop starts over after 100 samples";
    EXPECT_FLOAT_EQ(out[95], 1.0f) << "0.95 + 0.7 is kept within range";
    for (float sample : out)
        EXPECT_LE(std::abs(sample), 1.0f);
}

TEST_F(AudioOutputTest, WithoutADeviceTheGameRunsSilentlyAndSaysSoOnce)
{
    // A subsystem that is already running would make the last check of this test meaningless.
    if (SDL_WasInit(SDL_INIT_AUDIO))
        GTEST_SKIP() << "audio is already started in this process";
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because the pointer from getenv may no longer be valid once setenv changes the
    // variable.
    std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    bool opened = output.Open();
    // An unset variable is not the same as an empty one, so it is removed again if it was not
    // there. This is done before the assertions, as a failed ASSERT leaves the test early and
    // would carry the bad driver into later tests.
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(opened);
    EXPECT_FALSE(output.IsOpen());
    auto lines = test.world.TraceLog().OfKind("log");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "No sound device: the game runs silently");
    // Playing, stepping and updating must all work while the output is not open.
    Player("Click", Ramp(4410, 0.5f)).Play();
    test.Frames(2);
    output.Update(test.world);
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO)) << "a failed start leaves audio as it was";
}

TEST(DevicePanelLook, EveryTextReadsAtSevenToOneOnWhatItIsDrawnOn)
{
    const PanelPalette& colors = PanelColors();
    struct Pair {
        const char* what;
        SDL_Color text;
        SDL_Color under;
    };
    // Every text colour is paired with each surface it is drawn on, so changing one colour can
    // break several pairs at once.
    const Pair pairs[] = {
        {"title on the panel", colors.text, colors.background},
        {"label on a button", colors.text, colors.button},
        {"label on a lit button", colors.text, colors.lit},
        {"key name on a button", colors.faint, colors.button},
        {"key name on a lit button", colors.faint, colors.lit},
        {"status line on the panel", colors.faint, colors.background},
    };
    for (const Pair& pair : pairs)
        EXPECT_GE(ContrastRatio(pair.text, pair.under), 7.0) << pair.what;
    // Checks the formula itself: black on white is the largest contrast there is, (1 + 0.05) / (0
    // + 0.05) = 21.
    EXPECT_NEAR(ContrastRatio({0, 0, 0, 255}, {255, 255, 255, 255}), 21.0, 1e-9);
}

TEST_F(DevicePanelTest, ThePanelShowsAVibrationAndListsTheMouseGestures)
{
    auto lines = PanelStatusLines(panel, test.world, {false, true, 2, true});
    // Holds lines by reference, so after the list is replaced below the same check reads the new
    // one. Part of the text is enough, but the lit state must match too.
    auto has = [&](const std::string& text, bool lit) {
        return std::any_of(lines.begin(), lines.end(),
            [&](const PanelLine& line) { return line.text.find(text) != std::string::npos && line.lit == lit; });
    };
    EXPECT_TRUE(has("Vibration: buzzing!", true));
    EXPECT_TRUE(has("2 so far", true));
    EXPECT_TRUE(has("Ctrl + drag: second finger", false));
    EXPECT_TRUE(has("Esc: back key", false));
    // Differs from the first status in its last value alone, which is what turns the buzzing line
    // into the still one.
    lines = PanelStatusLines(panel, test.world, {false, true, 2, false});
    EXPECT_TRUE(has("Vibration: still", false));

    // Drawn in the smallest window, the lit vibration line is there below the buttons.
    const SDL_Rect area{0, 0, devicePanelWidth, 600};
    // A software renderer draws into this surface in memory, so the test needs no window and can
    // read the pixels afterwards.
    SurfacePointer surface(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface.get());
    ASSERT_NE(target, nullptr) << SDL_GetError();
    {
        // The cache is built on the renderer, so the block ends its life before the renderer is
        // destroyed.
        TextCache texts(target);
        DrawDevicePanel(target, texts, panel, test.world, area, {false, true, 2, true});
        // SDL may hold drawing commands back until the frame is presented; without this the
        // surface could still lack some of them.
        SDL_RenderPresent(target);
    }
    SDL_DestroyRenderer(target);
    std::filesystem::create_directories(std::filesystem::path(OUTWIT_BINARY_DIR) / "screenshots");
    IMG_SavePNG(surface.get(), (std::filesystem::path(OUTWIT_BINARY_DIR) / "screenshots" / "device_panel_vibrating.png").c_str());
    auto buttons = LayOutPanel(area);
    // Counting starts under the last button, so a lit button cannot be taken for the vibration
    // line.
    int below = buttons.back().rect.y + buttons.back().rect.h;
    const SDL_Color lit = PanelColors().lit;
    int litPixels = 0;
    for (int y = below; y < area.h; ++y)
        for (int x = 0; x < area.w; ++x) {
            // Rows are pitch bytes apart, which can be more than width times 4. In the RGBA32
            // format the bytes of a pixel lie in the order red, green, blue, alpha on every
            // machine.
            const auto* pixel = static_cast<const unsigned char*>(surface->pixels) + y * surface->pitch + x * 4;
            litPixels += pixel[0] == lit.r && pixel[1] == lit.g && pixel[2] == lit.b ? 1 : 0;
        }
    EXPECT_GT(litPixels, 1000);
}
}

// The panel is the phone's permission prompt: a request waits, lit, for Y or
// N; the answer reaches the game, and either can be changed later.
TEST_F(DevicePanelTest, ThePlayerAnswersTheMicrophoneRequestOnThePanel)
{
    DeviceState& device = test.world.Device();
    // With this setting a request stays open until the player answers it.
    device.permissionAnswer = DeviceState::PermissionAnswer::AskThePlayer;
    // Builds the status lines anew on each call and returns a copy. If no line matches, the empty
    // one it returns fails the text comparisons.
    auto microphoneLine = [&] {
        for (auto& line : PanelStatusLines(panel, test.world, {}))
            if (line.text.starts_with("Microphone"))
                return line;
        return PanelLine{};
    };
    EXPECT_EQ(microphoneLine().text, "Microphone: not asked yet");
    device.RequestPermission(Microphone::recordAudioPermission);
    EXPECT_TRUE(microphoneLine().lit) << microphoneLine().text;
    // An open request is a third state, neither granted nor refused, so both questions must be
    // answered with no.
    EXPECT_FALSE(Application::HasPermission(Microphone::recordAudioPermission));
    EXPECT_FALSE(Application::PermissionRefused(Microphone::recordAudioPermission));

    // Goes through the key lookup, so the test also depends on N and Y being mapped: dereferencing
    // an empty optional is undefined.
    panel.Apply(*DevicePanel::ActionForKey(SDLK_n), test.world);
    EXPECT_TRUE(Application::PermissionRefused(Microphone::recordAudioPermission));
    EXPECT_EQ(Microphone::Start(test.world.Microphone().devices.front(), true, 1, 44100), nullptr) << "refused: nothing records";
    EXPECT_FALSE(microphoneLine().lit);

    // The answer changes without a new request from the game, and recording becomes possible at
    // once.
    panel.Apply(*DevicePanel::ActionForKey(SDLK_y), test.world);
    EXPECT_TRUE(Application::HasPermission(Microphone::recordAudioPermission));
    EXPECT_NE(Microphone::Start(test.world.Microphone().devices.front(), true, 1, 44100), nullptr);
    EXPECT_EQ(microphoneLine().text, "Microphone: panel (B)");
}
