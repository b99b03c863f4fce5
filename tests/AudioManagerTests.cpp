// The three audio settings as stored, the music fade-in, and the save on quit.
#include <gtest/gtest.h>

#include "CaseName.h"
#include "TestWorld.h"
#include "core/AudioManager.h"

namespace {
// Tests call Start themselves instead of finding a manager ready made. That leaves room to store
// settings before the manager reads them, or to build a different set of players by hand.
struct AudioTest : ::testing::Test {
    TestWorld test;

    // The nine players must exist as children before AudioManager is added to their parent. The
    // tests read its player pointers straight after this call, without running a frame, so the
    // lookup has to happen while the component is added.
    AudioManager& Start()
    {
        auto& object = test.world.CreateObject("Holder");
        for (const char* name : {"MusicBackground", "SoundClick", "SoundWin", "SoundLose", "SoundPopupOpen", "SoundPopupClose",
                 "SoundClaim", "SoundPickUp", "SoundDrop"})
            test.world.CreateObject(name, &object).AddComponent<AudioPlayer>();
        return object.AddComponent<AudioManager>();
    }
    // A destructor's body runs before the members are destroyed, so the objects go while the
    // settings and the rest of `test` still exist.
    ~AudioTest() override { test.world.Clear(); }
};

struct StoredFlagCase {
    const char* name;
    int stored;  // INT32_MIN: no stored value
    bool on;
};
}

class StoredAudioFlagTest
    : public AudioTest
    , public ::testing::WithParamInterface<StoredFlagCase> { };

TEST_P(StoredAudioFlagTest, OnlyOneMeansOn)
{
    // INT32_MIN leaves all three keys unset, so that case tests the defaults. Otherwise the three
    // keys get the same value.
    if (GetParam().stored != INT32_MIN)
        for (const char* key : {"isMusicOn", "isSoundOn", "isVibrationOn"})
            test.settings.SetInt(key, GetParam().stored);
    auto& audio = Start();
    EXPECT_EQ(audio.isMusicOn, GetParam().on);
    EXPECT_EQ(audio.isSoundOn, GetParam().on);
    EXPECT_EQ(audio.isVibrationOn, GetParam().on);
    EXPECT_EQ(audio.musicBackground->mute, !GetParam().on);
    for (AudioPlayer* player : {audio.soundClick, audio.soundWin, audio.soundLose, audio.soundPopupOpen, audio.soundPopupClose,
             audio.soundClaim, audio.soundPickUp, audio.soundDrop}) {
        // A null player ends the test here, before the next line dereferences it.
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->mute, !GetParam().on) << player->Object().Name();
    }
}

// Two and MinusOne show that being nonzero is not enough: only a stored 1 switches a flag on. A
// missing key also counts as on.
INSTANTIATE_TEST_SUITE_P(Stored, StoredAudioFlagTest,
    ::testing::Values(StoredFlagCase{"NothingStored", INT32_MIN, true}, StoredFlagCase{"One", 1, true},
        StoredFlagCase{"Zero", 0, false}, StoredFlagCase{"Two", 2, false}, StoredFlagCase{"MinusOne", -1, false}),
    CaseName());

TEST_F(AudioTest, RenamesItselfAndSurvivesSceneLoads)
{
    auto& audio = Start();
    // Start named the object "Holder", so this name can only come from the manager.
    EXPECT_EQ(audio.Object().Name(), "AudioManager");
    EXPECT_TRUE(audio.Object().IsPersistent());
    EXPECT_EQ(AudioManager::Instance(), &audio);
}

TEST_F(AudioTest, MusicFadesInLinearlyToItsVolumeOverFiveSeconds)
{
    auto& audio = Start();
    AudioPlayer& music = *audio.musicBackground;
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FLOAT_EQ(music.volume, 0);
    // The volume climbs to 0.125 in 5 s, or 0.025 a second.
    test.Frames(61);  // frame 0 has no duration; 60 more make one second
    EXPECT_NEAR(music.volume, 0.025, 0.001);
    // 240 timed frames are 4 s: 4 x 0.025 = 0.1.
    test.Frames(180);
    EXPECT_NEAR(music.volume, 0.1, 0.001);
    // 295 timed frames are about 4.92 s, which gives about 0.123, still short of the end.
    test.Frames(55);
    EXPECT_LT(music.volume, 0.125f);
    // 305 timed frames are about 5.08 s, just past the end, so the volume has to stop at 0.125 and
    // not overshoot.
    test.Frames(10);
    EXPECT_FLOAT_EQ(music.volume, 0.125f);
    test.Frames(60);
    EXPECT_FLOAT_EQ(music.volume, 0.125f);
}

TEST_F(AudioTest, MusicSwitchedOffDuringTheFadeIsAtFullVolumeWhenSwitchedOn)
{
    auto& audio = Start();
    test.Frames(60);
    audio.MusicOn(false);
    EXPECT_TRUE(audio.musicBackground->mute);
    // Six seconds outlast what is left of the five-second fade, so unmuting must not resume from a
    // half-raised volume.
    test.Frames(360);
    audio.MusicOn(true);
    EXPECT_FALSE(audio.musicBackground->mute);
    EXPECT_FLOAT_EQ(audio.musicBackground->volume, 0.125f);
}

TEST_F(AudioTest, SoundOffMutesEffectsAtTheSourceAndOnAgainIsHeardAtOnce)
{
    auto& audio = Start();
    audio.SoundOn(false);
    audio.PlayWinSound();
    // Muting silences a player but does not stop it or keep it from starting.
    EXPECT_TRUE(audio.soundWin->IsPlaying());
    EXPECT_TRUE(audio.soundWin->mute);
    audio.SoundOn(true);
    audio.PlayWinSound();
    EXPECT_FALSE(audio.soundWin->mute);
    // Playing again restarts the sound from its beginning.
    EXPECT_DOUBLE_EQ(audio.soundWin->PlaybackTime(), 0);
}

TEST_F(AudioTest, QuitStoresTheFlagsAndNothingIsStoredBefore)
{
    auto& audio = Start();
    audio.MusicOn(false);
    audio.VibrationOn(false);
    test.Frames(2);
    EXPECT_FALSE(test.settings.HasKey("isMusicOn"));
    test.world.DeliverQuit();
    // The fallback of -5 is no value a flag is stored as, so a missing key cannot pass for a
    // stored 0 or 1.
    EXPECT_EQ(test.settings.GetInt("isMusicOn", -5), 0);
    EXPECT_EQ(test.settings.GetInt("isSoundOn", -5), 1);
    EXPECT_EQ(test.settings.GetInt("isVibrationOn", -5), 0);
}

TEST_F(AudioTest, AMissingPlayerIsReportedAndTheRestStillWork)
{
    auto& object = test.world.CreateObject("Holder");
    test.world.CreateObject("SoundWin", &object).AddComponent<AudioPlayer>();
    auto& audio = object.AddComponent<AudioManager>();
    EXPECT_EQ(audio.musicBackground, nullptr);
    // soundClick is null here, as SoundWin is the only player created. The call must do nothing
    // rather than dereference it.
    audio.PlayClickSound();
    audio.PlayWinSound();
    EXPECT_TRUE(audio.soundWin->IsPlaying());
    // The object was created as "Holder", yet the report calls it "AudioManager", so the renaming
    // has to come before the search for players.
    EXPECT_TRUE(test.world.TraceLog().Contains(
        "error", "AudioManager at \"AudioManager\": no audio player \"MusicBackground\" under it"));
}
