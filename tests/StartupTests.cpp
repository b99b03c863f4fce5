// The start-up of a run as a player meets it, through the real start-up
// scene and a real profile folder: the first-run state, the menu 3.4 s
// later whatever the adverts do, and what reaches the profile on quit.
#include <gtest/gtest.h>

#include "CaseName.h"
#include "app/Harness.h"
#include "app/LocalServices.h"
#include "core/AudioManager.h"
#include "core/GlobalVariables.h"
#include "core/LocalizationManager.h"
#include "engine/FileSettings.h"
#include "engine/LocalAds.h"

namespace {
// Each test starts a Harness, lets it run and then looks at the live singletons, the recorded
// trace or the settings file on disk. Tests that need a prepared profile, or two runs on one, keep
// the folder in a TemporaryFolder of their own and hand its path to the harness. FrameOfScene
// turns the trace into a frame number, and Stored opens the settings file anew, so it does not
// rely on what the running session holds in memory.
long FrameOfScene(const Trace& trace, const std::string& scene)
{
    for (auto& record : trace.Records())
        if (record.kind == "scene" && record.text == scene)
            return record.frame;
    // No frame has this number, so a scene that was never entered fails the comparison.
    return -1;
}

std::unique_ptr<FileSettings> Stored(const Harness& harness)
{
    DataErrors report;
    auto stored = FileSettings::Open(harness.Profile() / FileSettings::fileName, &report);
    // The message is evaluated just when the check fails, so front() is not called on an empty
    // report.
    EXPECT_TRUE(report.empty()) << report.front().Describe();
    return stored;
}
}

TEST(Startup, AFreshProfileStartsWithTheDefaultsAndStoresTheLanguageAtOnce)
{
    Harness harness;
    ASSERT_TRUE(harness.Start()) << harness.StartFailure();
    GlobalVariables* state = GlobalVariables::Instance();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->hintAmount, 10);
    EXPECT_EQ(state->livesAmount, 30);
    EXPECT_EQ(state->lastLevelUnclocked, 1);
    EXPECT_EQ(state->currentLevel, 1);
    EXPECT_EQ(state->currentCharacterHappy.Name(), "Pictures/Characters/Zeke_happy");
    EXPECT_TRUE(LocalizationManager::Instance()->gameStartedFirstTime);
    // Written to the profile right away, before any quit.
    EXPECT_EQ(Stored(harness)->GetString("language", ""), "en");
    // Unlike the language, progress is not in the profile yet.
    EXPECT_FALSE(Stored(harness)->HasKey("HintAmount"));
    // This runs 1.8 s past the change to the menu at 3.4 s.
    ASSERT_TRUE(harness.Wait(5.2));
    EXPECT_FLOAT_EQ(AudioManager::Instance()->musicBackground->volume, 0.125f);
}

struct AdvertCase {
    const char* name;
    double loadDelaySeconds;
    bool failLoads;
};

class StartupTiming : public ::testing::TestWithParam<AdvertCase> { };

TEST_P(StartupTiming, TheMenuLoadsThreePointFourSecondsAfterTheStartUpScene)
{
    Harness harness;
    ASSERT_TRUE(harness.Start()) << harness.StartFailure();
    auto& ads = LocalServices::Of(harness.Session())->Ads().Simulation();
    // Set before the frames that Wait runs below. A 10 s delay outlasts the whole 4 s wait, so
    // that case shows the menu does not wait for the load.
    ads.loadDelaySeconds = GetParam().loadDelaySeconds;
    ads.failInterstitialLoads = ads.failVideoLoads = ads.failBannerLoads = GetParam().failLoads;
    ASSERT_TRUE(harness.Wait(4));
    EXPECT_EQ(FrameOfScene(harness.TraceLog(), "Splash"), 0);
    // 3.4 s at 60 frames a second.
    EXPECT_EQ(FrameOfScene(harness.TraceLog(), "Main"), 204);
}

INSTANTIATE_TEST_SUITE_P(Adverts, StartupTiming,
    ::testing::Values(
        AdvertCase{"LoadedInTime", 1.0, false}, AdvertCase{"TooSlow", 10.0, false}, AdvertCase{"Failing", 1.0, true}),
    CaseName());

TEST(Startup, QuittingSavesProgressAndAudioButEndingWithoutAQuitKeepsTheOldValues)
{
    // Declared outside the blocks, so the folder outlives both harnesses, and the first harness is
    // gone before the second opens the same profile.
    TemporaryFolder profile;
    {
        Harness harness(HarnessOptions{.profile = profile.Path()});
        ASSERT_TRUE(harness.Start());
        ASSERT_TRUE(harness.Frames(2));
        GlobalVariables::Instance()->hintAmount = 4;
        AudioManager::Instance()->MusicOn(false);
        harness.Quit();
    }
    {
        Harness harness(HarnessOptions{.profile = profile.Path()});
        ASSERT_TRUE(harness.Start());
        EXPECT_EQ(GlobalVariables::Instance()->hintAmount, 4);
        EXPECT_FALSE(AudioManager::Instance()->isMusicOn);
        EXPECT_FALSE(LocalizationManager::Instance()->gameStartedFirstTime);
        // Changed, then the process ends without a quit: nothing of it is kept.
        GlobalVariables::Instance()->hintAmount = 99;
        AudioManager::Instance()->MusicOn(true);
        ASSERT_TRUE(harness.Frames(2));
        harness.Kill();
    }
    DataErrors report;
    auto stored = FileSettings::Open(profile.Path() / FileSettings::fileName, &report);
    EXPECT_TRUE(report.empty()) << report.front().Describe();
    // The 4 comes from the first run's quit; 99 would mean that the killed run had saved.
    EXPECT_EQ(stored->GetInt("HintAmount", 0), 4);
    EXPECT_EQ(stored->GetInt("LivesAmount", 0), 30);
    EXPECT_EQ(stored->GetInt("LastLevelUnclocked", 0), 1);
    // The default of -1 tells a missing key from a stored 0. The test never touches sound or
    // vibration, yet the quit stores them as well.
    EXPECT_EQ(stored->GetInt("isMusicOn", -1), 0);
    EXPECT_EQ(stored->GetInt("isSoundOn", -1), 1);
    EXPECT_EQ(stored->GetInt("isVibrationOn", -1), 1);
}

TEST(Startup, ABrokenStoredLanguageFallsBackToEnglishAndKeepsTheProgress)
{
    TemporaryFolder profile;
    {
        DataErrors report;
        // The block ends this FileSettings before the harness opens the same file.
        auto stored = FileSettings::Open(profile.Path() / FileSettings::fileName, &report);
        stored->SetString("language", "../Questions/language_en");
        stored->SetInt("HintAmount", 3);
    }
    Harness harness(HarnessOptions{.profile = profile.Path()});
    ASSERT_TRUE(harness.Start());
    EXPECT_EQ(LocalizationManager::Instance()->LoadedLanguage(), "en");
    EXPECT_EQ(GlobalVariables::Instance()->hintAmount, 3);
    EXPECT_TRUE(harness.TraceLog().Contains(
        "error", "Language \"../Questions/language_en\" is not a language suffix; its files are not looked for"));
    harness.Quit();
    EXPECT_EQ(Stored(harness)->GetInt("HintAmount", 0), 3);
}
