// The simulated microphone: the write position advances with the frames,
// and the samples just before it read back as the level that was set.
#include <gtest/gtest.h>

#include <cmath>

#include <fstream>
#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "app/Harness.h"
#include "engine/FileSettings.h"
#include "engine/MicrophoneSystem.h"
#include "platform/Microphone.h"

namespace {
// The default device list holds just this name, which OnlyListedDevicesRecord checks, so Start
// refuses any other.
constexpr const char* device = "Built-in microphone";
// At this rate a default frame of 1/60 second records 44100 / 60 = 735 samples, the number behind
// the positions expected below.
constexpr int rate = 44100;

// The constructor answers the permission request with yes, so that a test can call Start at once.
// NothingRecordsWithoutThePermission replaces that answer with a no.
struct MicrophoneTest : ::testing::Test {
    MicrophoneTest() { test.world.Device().AnswerPermission(Microphone::recordAudioPermission, true); }

    TestWorld test;
    // This reference is bound from test.world, so it has to stay declared after test: members are
    // initialised in the order of their declaration.
    MicrophoneSystem& microphone = test.world.Microphone();

    // The level is set before the frames run, so all of the count frames record it. Two calls in a
    // row leave a sharp edge between two levels, which the window tests look for.
    void Frames(int count, float level)
    {
        microphone.SetSimulatedLevel(level);
        test.Frames(count);
    }

    // A simulated level alternates its sign; compare what is left.
    static std::vector<float> Magnitudes(const std::vector<float>& samples)
    {
        std::vector<float> magnitudes;
        for (float sample : samples)
            magnitudes.push_back(std::fabs(sample));
        return magnitudes;
    }
};

// The parentheses pick the constructor that takes a count and a value. Braces would be read as a
// list of two floats.
std::vector<float> Repeat(std::size_t count, float value) { return std::vector<float>(count, value); }

// The first vector is taken by value, so appending to it changes a copy and leaves the caller's
// vector as it was.
std::vector<float> Concatenate(std::vector<float> first, const std::vector<float>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}
}

TEST_F(MicrophoneTest, TheWritePositionAdvancesWithTheFrames)
{
    // One frame passes before the recording starts, yet the position below is 0: frames count from
    // Start on, not from the beginning of the world.
    test.Frames(1);
    // The length is in seconds: 999 of them at this rate are far more samples than these few
    // frames write, so the position cannot wrap here.
    RecordingBuffer* buffer = Microphone::Start(device, true, 999, rate);
    ASSERT_NE(buffer, nullptr);
    EXPECT_TRUE(Microphone::IsRecording(device));
    // A window of 128 samples read from position - 129, as the tests below do, reaches back before
    // the start while the position is under 129.
    EXPECT_LT(Microphone::Position(device), 129) << "a fresh recording has no full window yet";
    EXPECT_EQ(Microphone::Position(device), 0);

    // One, two and three frames of 735 samples each.
    const int expected[] = {735, 1470, 2205};
    for (int position : expected) {
        Frames(1, 0.5f);
        EXPECT_EQ(Microphone::Position(device), position);
        EXPECT_EQ(Microphone::Position(""), position) << "the default device";
    }
    // Silence is written too: the clock, not the level, moves the position.
    Frames(1, 0);
    // Four frames by now, the silent one included: 4 * 735 = 2940.
    EXPECT_EQ(Microphone::Position(device), 2940);

    Microphone::End(device);
    EXPECT_FALSE(Microphone::IsRecording(device));
    EXPECT_EQ(Microphone::Position(device), 0);
    std::vector<float> samples(128);
    // The pointer from the first Start is passed in again after End, so GetData has to recognise a
    // recording that has ended and answer false.
    EXPECT_FALSE(Microphone::GetData(buffer, samples, 0)) << "an ended recording is gone";

    Microphone::Start(device, true, 999, rate);
    EXPECT_EQ(Microphone::Position(device), 0) << "a restart begins again at 0";
}

TEST_F(MicrophoneTest, TheSamplesBeforeThePositionCarryTheLevel)
{
    test.Frames(1);
    RecordingBuffer* buffer = Microphone::Start(device, true, 999, rate);
    // Three frames fill samples 0 to 2204 with 0.3, then one frame fills 2205 to 2939 with 0.8.
    Frames(3, 0.3f);
    Frames(1, 0.8f);
    int position = Microphone::Position(device);
    ASSERT_EQ(position, 4 * 735);

    std::vector<float> window(128);
    // The window covers samples 2811 to 2938, which all lie within the last frame, so a single
    // level is expected.
    ASSERT_TRUE(Microphone::GetData(buffer, window, position - 129));
    EXPECT_EQ(Magnitudes(window), Repeat(128, 0.8f));
    // The loop starts at 1 because each sample is compared with the one before it. Exact equality
    // holds since only the sign changes, not the magnitude.
    for (std::size_t i = 1; i < window.size(); ++i)
        EXPECT_EQ(window[i], -window[i - 1]) << "a simulated level alternates its sign";

    // Across the change of level, ten samples before the last frame began.
    ASSERT_TRUE(Microphone::GetData(buffer, window, position - 735 - 10));
    // The read starts at 2940 - 735 - 10 = 2195: ten samples up to 2204 are still at 0.3, and the
    // other 118 come from the louder frame.
    EXPECT_EQ(Magnitudes(window), Concatenate(Repeat(10, 0.3f), Repeat(118, 0.8f)));

    // Nothing is written at or after the position yet.
    ASSERT_TRUE(Microphone::GetData(buffer, window, position - 64));
    // The read starts at 2876, so 64 samples reach the position and 64 lie beyond it. Those are
    // zero only because the recording is in its first pass; later they would hold the pass before.
    EXPECT_EQ(Magnitudes(window), Concatenate(Repeat(64, 0.8f), Repeat(64, 0)));
}

TEST_F(MicrophoneTest, ALoopingRecordingWrapsItsPositionAndItsReads)
{
    test.Frames(1);
    // A loop of one second holds 44100 samples, which 60 frames of 735 fill exactly, so the
    // position comes back to 0.
    RecordingBuffer* buffer = Microphone::Start(device, true, 1, rate);
    Frames(60, 0.25f);
    EXPECT_EQ(Microphone::Position(device), 0) << "exactly one loop";
    Frames(30, 0.75f);
    int position = Microphone::Position(device);
    // Thirty more frames write 30 * 735 = 22050 samples, half of the loop, over the old level. The
    // second half still holds 0.25.
    ASSERT_EQ(position, rate / 2);

    std::vector<float> window(128);
    ASSERT_TRUE(Microphone::GetData(buffer, window, position - 129));
    EXPECT_EQ(Magnitudes(window), Repeat(128, 0.75f));
    // A read that runs over the end of the loop continues at its start: the
    // last samples of the previous pass, then the first of this one.
    ASSERT_TRUE(Microphone::GetData(buffer, window, rate - 100));
    // The read starts at 44000: 100 samples remain up to the end of the loop, and the other 28 are
    // samples 0 to 27, already overwritten with 0.75.
    EXPECT_EQ(Magnitudes(window), Concatenate(Repeat(100, 0.25f), Repeat(28, 0.75f)));
}

TEST_F(MicrophoneTest, AnOffsetBeforeTheStartWrapsAroundTheLoop)
{
    test.Frames(1);
    RecordingBuffer* buffer = Microphone::Start(device, true, 1, rate);
    // The window is filled with 9 beforehand, so the zeros expected below must have been written
    // by GetData.
    std::vector<float> window(128, 9.0f);
    // An offset of -29 stands for 44100 - 29 = 44071: 29 samples to the end of the loop, then 99
    // from its start.
    ASSERT_TRUE(Microphone::GetData(buffer, window, -29));
    EXPECT_EQ(window, Repeat(128, 0)) << "nothing was recorded yet";

    // Sixty frames fill the loop and one more begins the second pass, so both sides of the seam
    // hold 0.5 when the read at -64 crosses it.
    Frames(61, 0.5f);
    ASSERT_TRUE(Microphone::GetData(buffer, window, -64));
    EXPECT_EQ(Magnitudes(window), Repeat(128, 0.5f));
}

TEST_F(MicrophoneTest, ARecordingThatDoesNotLoopStopsAtItsLength)
{
    test.Frames(1);
    ASSERT_NE(Microphone::Start(device, false, 1, rate), nullptr);
    Frames(90, 0.5f);
    // Ninety frames would make 66150 samples. A looping recording would stand at 22050, while this
    // one stays at its full length, one past the last sample.
    EXPECT_EQ(Microphone::Position(device), rate);
}

TEST_F(MicrophoneTest, OddFrameRatesLoseNoSamples)
{
    test.Frames(1);
    Microphone::Start(device, true, 999, rate);
    microphone.SetSimulatedLevel(0.1f);
    // Each frame is worth 44100 / 144 = 306.25 samples. Dropping the fraction every time would end
    // at 306 * 144 = 44064, far outside the tolerance of one sample, so the remainder has to be
    // carried over.
    test.Frames(144, 1.0 / 144);
    EXPECT_NEAR(Microphone::Position(device), rate, 1);
}

TEST_F(MicrophoneTest, OnlyListedDevicesRecord)
{
    EXPECT_EQ(Microphone::Devices(), std::vector<std::string>{device});
    EXPECT_EQ(Microphone::Start("Another microphone", true, 999, rate), nullptr);
    EXPECT_EQ(Microphone::Start("", true, 999, rate), nullptr);
    EXPECT_FALSE(Microphone::IsRecording("Another microphone"));
    // With the list emptied even the usual name is refused, so Start depends on the list as it is
    // at the time of the call.
    microphone.devices.clear();
    EXPECT_EQ(Microphone::Start(device, true, 999, rate), nullptr) << "a phone without a microphone";
}

// The blow levels with the microphone refused: nothing records, however hard
// the player blows, the level stays unsolved and says why in the player's
// language, and the skip still works.
namespace {
// Looks the key up in the source assets, so the test follows a reworded text by itself. A key that
// is not found gives an empty string, which the caller has to rule out before comparing.
std::string UiText(const std::string& language, const std::string& key)
{
    std::ifstream file(std::filesystem::path(OUTWIT_SOURCE_ASSETS) / "Localization/Ui" / ("language_" + language + ".json"));
    // A file that cannot be opened gives the parser no input, and it throws, so a wrong language
    // code fails the test here.
    const nlohmann::json texts = nlohmann::json::parse(file);
    for (auto& item : texts["items"])
        if (item["key"] == key)
            return item["value"];
    return "";
}
}

TEST(RefusedMicrophone, ABlowLevelHearsNothingAndSaysSoInEveryLanguage)
{
    struct Case {
        int level;
        const char* language;
    };
    // clang-format off
    const Case cases[] = {{23, "en"}, {54, "en"}, {54, "de"}, {23, "de"}, {23, "es"}, {23, "fr"}, {23, "it"}, {23, "pt"},
        {23, "ru"}};
    // clang-format on
    for (const Case& c : cases) {
        // Names the case in any failure below, for example "23 de", since all cases share the same
        // lines.
        SCOPED_TRACE(std::to_string(c.level) + " " + c.language);
        TemporaryFolder profile{"outwit-refused-microphone"};
        // The language has to be in the profile's settings before the Harness is built on the same
        // folder. Each case has its own folder, so no language or progress carries over to the
        // next.
        FileSettings::Open(profile.Path() / FileSettings::fileName, nullptr)->SetString("language", c.language);
        // The refusal is set through the options, so it stands before the level starts and asks.
        // The lambda's parameter hides the constant named device.
        Harness game{HarnessOptions{.profile = profile.Path(),
            .device = [](DeviceState& device) { device.permissionAnswer = DeviceState::PermissionAnswer::Refuse; }}};
        const std::string level = "Level" + std::to_string(c.level);
        ASSERT_TRUE(game.Start(level)) << game.StartFailure();
        // Three blows at full level, each held for 0.3 seconds and followed by 1.2 seconds of
        // silence, give the level repeated chances to react wrongly.
        for (int blow = 0; blow < 3; ++blow) {
            ASSERT_TRUE(game.Do(R"({"microphone": 1})"));
            ASSERT_TRUE(game.Wait(0.3));
            EXPECT_FALSE(game.GetWorld().Microphone().IsRecording("")) << "the microphone is never opened";
            ASSERT_TRUE(game.Do(R"({"microphone": 0})"));
            ASSERT_TRUE(game.Wait(1.2));
        }
        // Comparing with a list of one entry also catches a second request, which asking again at
        // each blow would add.
        EXPECT_EQ(game.GetWorld().Device().requestedPermissions, std::vector<std::string>{Microphone::recordAudioPermission})
            << "asked once, when the level started";
        // The flames are looked up in level 23 only; for level 54 the checks on the notice and the
        // missing completion have to do.
        if (c.level == 23) {
            for (const char* flame : {"CanvasLevel/Puzzle/Flame1", "CanvasLevel/Puzzle/Flame2", "CanvasLevel/Puzzle/Flame3"})
                EXPECT_TRUE(game.At(flame).ActiveSelf()) << flame << " went out";
        }
        EXPECT_FALSE(game.Shown("CanvasMenu/LevelComplete"));
        ASSERT_TRUE(game.At("CanvasLevel/MicrophoneNotice").ActiveInHierarchy()) << "the level says why";
        const std::string notice = UiText(c.language, "key_microphone_refused");
        // Checked first, because an empty expected text would otherwise match a notice that shows
        // nothing.
        ASSERT_FALSE(notice.empty());
        EXPECT_EQ(game.TextOf("CanvasLevel/MicrophoneNotice/Text"), notice);
        // The other way on: a paid skip still moves the player on.
        ASSERT_TRUE(game.Tap("CanvasMenu/HeaderMenu/SkipButton"));
        // The skip button opens a question, and the skip goes ahead only after its yes button. The
        // wait gives the skipped panel time to appear.
        ASSERT_TRUE(game.Tap("CanvasMenu/SkipQuestionPopUp/PopUp/ButtonYes"));
        ASSERT_TRUE(game.Wait(3));
        EXPECT_TRUE(game.Shown("CanvasMenu/LevelSkipped"));
    }
}

TEST_F(MicrophoneTest, NothingRecordsWithoutThePermission)
{
    // This replaces the yes given by the fixture's constructor, so it has to come before Start.
    test.world.Device().AnswerPermission(Microphone::recordAudioPermission, false);
    EXPECT_EQ(Microphone::Start(device, true, 999, rate), nullptr);
    EXPECT_FALSE(Microphone::IsRecording(device));
}
