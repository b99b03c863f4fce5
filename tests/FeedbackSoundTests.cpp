// The sounds that answer the player's moves outside a level's own puzzle: a
// popup opening and closing, a reward taken, an item picked up and set down.
// Each goes through the audio manager, so with the sound off it plays muted
// and the player hears nothing new.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>

#include "CaseName.h"
#include "app/Harness.h"
#include "engine/FileSettings.h"
#include "level/LevelMenu.h"
#include "platform/SceneObject.h"

namespace {
// How often a clip was played, heard and muted.
struct Plays {
    int audible = 0;
    int muted = 0;
    // Compares both counters at once, so a clip heard when it should have been muted fails even
    // though the total number of plays is right.
    friend bool operator==(const Plays&, const Plays&) = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the same namespace as Plays.
void PrintTo(const Plays& plays, std::ostream* out) { *out << plays.audible << " heard, " << plays.muted << " muted"; }

// Only the clips listed in plays are checked. A count of zero demands that the clip stays silent,
// while a clip left out may play unnoticed.
struct FeedbackCase {
    const char* name;
    const char* scene;
    // What the player does once the scene is on the screen.
    std::function<void(Harness&)> move;
    // How often each clip plays during the move, sound on.
    std::map<std::string, int> plays;
};

// Dereferences the lookup without a check, so it is for scenes that have a CanvasMenu, as the
// Level3 cases do.
LevelMenu& Menu(Harness& game) { return *game.Find("CanvasMenu")->GetComponent<LevelMenu>(); }

// A failed ASSERT leaves only this helper, so the rest of the move still runs; the test notices
// through ASSERT_NO_FATAL_FAILURE around the move.
void Expect(const ScriptOutcome& outcome) { ASSERT_TRUE(outcome) << outcome.Message(); }

const FeedbackCase cases[] = {
    {"APopupOpens", "Level3", [](Harness& game) { Menu(game).ShowHintButton(); }, {{"Sounds/popup_open", 1}}},
    {"APopupCloses", "Level3",
        [](Harness& game) {
            Menu(game).ShowHintButton();
            // Opening the popup was only the set-up. Without clearing here its popup_open would be
            // counted, and this case expects none.
            game.GetWorld().TraceLog().Clear();
            Menu(game).ClosePanelGroup(Menu(game).hintPanel);
        },
        {{"Sounds/popup_close", 1}, {"Sounds/popup_open", 0}}},
    {"ClosingAClosedPopupIsSilent", "Level3", [](Harness& game) { Menu(game).ClosePanelGroup(Menu(game).skipQuestionPopUp); },
        {{"Sounds/popup_close", 0}}},
    {"OpeningAnOpenPopupIsSilent", "Level3",
        [](Harness& game) {
            Menu(game).ShowHintButton();
            // Forgets the first, rightful opening, so that only the repeated one is judged.
            game.GetWorld().TraceLog().Clear();
            Menu(game).OpenPanelGroup(Menu(game).hintPanel);
        },
        {{"Sounds/popup_open", 0}}},
    {"ADraggedItemIsPickedUpAndSetDown", "Level11",
        [](Harness& game) { Expect(game.Do(R"({"drag": {"from": "CanvasLevel/Puzzle/Scarf", "to": [540, 1010]}})")); },
        {{"Sounds/pick_up", 1}, {"Sounds/drop", 1}}},
    {"AWrongDropIsSetDownToo", "Level12",
        [](Harness& game) { Expect(game.Do(R"({"drag": {"from": "CanvasLevel/Puzzle/Cape", "to": [540, 760]}})")); },
        {{"Sounds/pick_up", 1}, {"Sounds/drop", 1}}},
    {"ATapOnADraggableItemPicksNothingUp", "Level11", [](Harness& game) { Expect(game.Tap("CanvasLevel/Puzzle/Scarf")); },
        {{"Sounds/pick_up", 0}, {"Sounds/drop", 0}}},
    {"ADailyRewardIsClaimed", "Main", [](Harness& game) { Expect(game.Tap("Canvas/DailyRewardPopUp/PopUp/ClaimButton")); },
        {{"Sounds/claim", 1}, {"Sounds/popup_close", 1}}},
    {"ATimedLifeIsClaimed", "Main",
        [](Harness& game) {
            // Closed rather than claimed, so the single claim sound expected below can only come
            // from the timer.
            Expect(game.Tap("Canvas/DailyRewardPopUp/PopUp/CloseButton"));
            Expect(game.Do(R"({"clock": {"hours": 1}})"));
            Expect(game.Frames(2));
            Expect(game.Tap("Canvas/MainMenu/TimeRewardTimer/TimerText"));
        },
        {{"Sounds/claim", 1}}},
    // The adverts start with the game, so this visit starts there.
    {"AVideoPaysOut", "Splash",
        [](Harness& game) {
            Expect(game.Wait(6.7));
            Expect(game.Tap("AdOverlay/Close"));  // the start interstitial
            Expect(game.Tap("Canvas/DailyRewardPopUp/PopUp/CloseButton"));
            // Drops whatever sounded on the way to the menu; the count starts with the tap on the
            // play button.
            game.GetWorld().TraceLog().Clear();
            Expect(game.Tap("Canvas/MainMenu/PlayButton"));
            Expect(game.Tap("Canvas/LevelSelectMenu/PopUp/HintHolder"));
            Expect(game.Tap("Canvas/WatchVideoHintPopUp/PopUp/WatchButton"));
            Expect(game.Wait(5.5));
            Expect(game.Tap("AdOverlay/Close"));
            // The test reads the trace as soon as the move returns, so the frames that follow the
            // closed advert have to run in here.
            Expect(game.Frames(2));
        },
        {{"Sounds/claim", 1}}},
};

// The name ends the test's name, and the flag becomes the stored isSoundOn value, 1 or 0.
struct SoundSetting {
    const char* name;
    bool on;
};

class FeedbackSoundTest : public ::testing::TestWithParam<std::tuple<FeedbackCase, SoundSetting>> {
protected:
    // Belongs to the fixture while the game is local to the test body, so the folder outlives the
    // game that uses it.
    TemporaryFolder profile{"outwit-feedback-sounds"};
};
}

TEST_P(FeedbackSoundTest, PlaysThroughTheAudioManagerAndIsMutedWithTheSoundOff)
{
    const auto& [c, sound] = GetParam();
    {
        // The inner block destroys this store before the harness opens the same profile folder, so
        // the two never hold it at once.
        DataErrors report;
        auto stored = FileSettings::Open(profile.Path() / FileSettings::fileName, &report);
        stored->SetInt("isSoundOn", sound.on ? 1 : 0);
        stored->SetInt("LivesAmount", 3);
        stored->SetInt("LastLevelUnclocked", 20);
        stored->SetString("language", "en");  // a returning player: no choice of language first
    }
    Harness game{HarnessOptions{.profile = profile.Path()}};
    ASSERT_TRUE(game.Start(c.scene)) << game.StartFailure();
    ASSERT_TRUE(game.Frames(2));
    // Sounds from the scene's start and its first two frames are not part of the move.
    game.GetWorld().TraceLog().Clear();
    ASSERT_NO_FATAL_FAILURE(c.move(game));
    for (const auto& [clip, count] : c.plays) {
        Plays plays;
        // A sound record carries the clip's name as its text and a JSON detail whose muted flag
        // decides which counter goes up.
        for (auto& record : game.TraceLog().OfKind("sound"))
            if (record.text == clip)
                (nlohmann::json::parse(record.detail).at("muted").get<bool>() ? plays.muted : plays.audible) += 1;
        // A count of 1 must read as 1 heard, 0 muted with the sound on, and 0 heard, 1 muted with
        // it off; a count of 0 is the same in both.
        EXPECT_EQ(plays, (sound.on ? Plays{count, 0} : Plays{0, count})) << clip;
    }
}

// Pairs each move with both settings, which gives names such as APopupOpensSoundOff.
INSTANTIATE_TEST_SUITE_P(Moves, FeedbackSoundTest,
    ::testing::Combine(
        ::testing::ValuesIn(cases), ::testing::Values(SoundSetting{"SoundOn", true}, SoundSetting{"SoundOff", false})),
    [](const auto& param) { return std::string(std::get<0>(param.param).name) + std::get<1>(param.param).name; });
