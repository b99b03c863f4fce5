// The level flow through the real level scenes and their HUD: what the three
// outcomes play and when their popups open, how a finished level moves the
// player on, the rate-us detour after level 10, the hint and skip economy,
// the header display and the way out of a level.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CaseName.h"
#include "app/AnimationClips.h"
#include "app/Harness.h"
#include "app/window/Renderer.h"
#include "core/AudioManager.h"
#include "core/GlobalVariables.h"
#include "core/LocalizationManager.h"
#include "engine/FileSettings.h"
#include "engine/LocalAds.h"
#include "level/DecoyReaction.h"
#include "level/LevelMenu.h"
#include "platform/Animator.h"
#include "platform/AudioPlayer.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/PanelGroup.h"
#include "platform/SceneObject.h"
#include "platform/Scenes.h"
#include "platform/TextLabel.h"

namespace fs = std::filesystem;

namespace {
// The frames of the 2.5-second wait at 60 frames per second; the popup
// opens one frame after it ends.
constexpr int framesOfWinWait = 150;
// Half a second at 60 frames per second. Unlike the win wait there is no extra frame after it: the
// popup is still closed after 29 frames and open after the 30th.
constexpr int framesOfNoLivesWait = 30;

// The last level the game ships, as the start-up scene promises it.
int ShippedLevels()
{
    // The count is read from the first component of the first object in Splash.json, so that order
    // matters. `at` throws when an entry or the key is absent, and a file that cannot be read
    // makes the parse throw, so the test using it fails rather than going on with a wrong count.
    // The key is spelled as the scene file has it.
    std::ifstream splash(fs::path(OUTWIT_SOURCE_ASSETS) / "Scenes" / "Splash.json");
    return nlohmann::json::parse(splash).at("objects").at(0).at("components").at(0).at("numerOfLevels").get<int>();
}

// The progress and settings a test starts from. Tests name just the fields they care about, as in
// `Start({.hints = 1})`, and designated initialisers must follow the order of declaration here.
// `level` is the scene to open, while `lastUnlocked` is what the settings file holds. The two
// differ for a replay, and `lastUnlocked` may lie outside the real levels on purpose.
struct Profile {
    int level = 3;
    int lastUnlocked = 3;
    int hints = 10;
    int lives = 30;
    bool sound = true;
    bool vibration = true;
};

// Sound records of one clip, split by whether the player was muted.
struct Sounds {
    // Cases write these as a pair, audible first: {1, 0} is one sound heard, {0, 1} one played on
    // a muted player, and {} means the clip was not played.
    int audible = 0;
    int muted = 0;
};

class LevelMenuTest : public ::testing::Test {
protected:
    // Starts the level as the level select would: the profile's progress,
    // then currentLevel set to the level before its scene loads.
    void Start(const Profile& profile)
    {
        // The settings have to be on disk before the harness is built on the same folder. `reset`
        // destroys this settings object first, so the test and the game do not hold the file open
        // together.
        DataErrors report;
        auto stored = FileSettings::Open(SettingsFile(), &report);
        stored->SetInt("LastLevelUnclocked", profile.lastUnlocked);
        stored->SetInt("HintAmount", profile.hints);
        stored->SetInt("LivesAmount", profile.lives);
        stored->SetInt("isSoundOn", profile.sound ? 1 : 0);
        stored->SetInt("isVibrationOn", profile.vibration ? 1 : 0);
        stored.reset();
        harness = std::make_unique<Harness>(HarnessOptions{.profile = folder.Path()});
        std::string scene = "Level" + std::to_string(profile.level);
        ASSERT_TRUE(harness->Start(scene)) << harness->StartFailure();
        // For a replay such as level 3 with 9 unlocked, the start may leave another level current.
        // The number is then corrected and the scene loaded a second time, so that its objects
        // start with the right level. The assertions here return from this function alone, which
        // is why most tests wrap the call in ASSERT_NO_FATAL_FAILURE.
        if (State().currentLevel != profile.level) {
            State().currentLevel = profile.level;
            ASSERT_TRUE(harness->GetWorld().LoadSceneNow(scene));
        }
        // The first frame starts the clocks and lasts no time; after it the
        // level is on the screen and waits count in whole frames.
        harness->Frames(1);
        // Drops the sounds, analytics and scene records made while loading, so that later counts
        // hold just what the test itself caused. A test about the loading records therefore has to
        // start the harness itself.
        harness->GetWorld().TraceLog().Clear();
    }

    fs::path SettingsFile() const { return folder.Path() / FileSettings::fileName; }
    // Opens the settings file afresh on each call, so it sees what the game has written out and
    // not what it merely holds in memory. No test expects -1, so a key that was never saved fails
    // its comparison.
    int Stored(const std::string& key)
    {
        DataErrors report;
        return FileSettings::Open(SettingsFile(), &report)->GetInt(key, -1);
    }

    // Like `Menu`, this looks the object up at each call instead of keeping a reference, because
    // loading a scene can replace the objects behind it. The result is used without a null check,
    // so both need a started harness, and `Menu` needs a level scene as the active one.
    GlobalVariables& State() { return *harness->Find("GlobalVariables")->GetComponent<GlobalVariables>(); }
    LevelMenu& Menu() { return *harness->Find("CanvasMenu")->GetComponent<LevelMenu>(); }
    bool Shown(const std::string& popup) { return harness->Shown("CanvasMenu/" + popup); }
    // Counts how many times the state was played, not merely whether it was, so a sequence that
    // runs twice shows up as 2.
    int Played(const std::string& animatorPath, const std::string& state)
    {
        auto& played = harness->On<Animator>(animatorPath).PlayedStates();
        return static_cast<int>(std::count(played.begin(), played.end(), state));
    }
    // The win and lose animations are states of this one animator, so comparing two counts tells
    // which outcome was played.
    int PanelPlayed(const std::string& state) { return Played("CanvasMenu/WinPanel/AnimationHolder", state); }

    // Each matching record carries a JSON detail with a `muted` flag. The conditional expression
    // yields the counter itself, not a copy, so the += 1 lands in `muted` or `audible` directly.
    Sounds SoundsOf(const std::string& clip)
    {
        Sounds sounds;
        for (auto& record : harness->TraceLog().OfKind("sound"))
            if (record.text == clip)
                (nlohmann::json::parse(record.detail).at("muted").get<bool>() ? sounds.muted : sounds.audible) += 1;
        return sounds;
    }
    // Returns the parameters of each matching event in the order of the log. An event without
    // parameters has an empty detail, which would not parse as JSON, so it becomes an empty object
    // and `value` with a default still works on it.
    std::vector<nlohmann::json> Analytics(const std::string& event)
    {
        std::vector<nlohmann::json> found;
        for (auto& record : harness->TraceLog().OfKind("analytics"))
            if (record.text == event)
                found.push_back(record.detail.empty() ? nlohmann::json::object() : nlohmann::json::parse(record.detail));
        return found;
    }
    // A tap the harness refuses fails the test with the harness's own message. The assertion
    // leaves this helper alone, so the calling test carries on with its next line.
    void Tap(const std::string& path)
    {
        auto tapped = harness->Tap(path);
        ASSERT_TRUE(tapped) << tapped.Message();
    }
    void Frames(int count) { harness->Frames(count); }
    // Where and how the win burst is drawn now; nothing while it is hidden.
    struct Drawn {
        Vector2 centre;
        Vector2 size;
        float rotation = 0;
        Color color;
        // Compares each field exactly, floats included. Two bursts are equal only when they are
        // drawn identically on the same frame of their runs.
        friend bool operator==(const Drawn&, const Drawn&) = default;
    };
    // Looks in the list of items to be drawn rather than at the Image's own fields, so running
    // animations are part of the answer. The burst is recognised by the identity of its picture,
    // and an item with zero alpha counts as hidden.
    std::optional<Drawn> BurstAsDrawn()
    {
        AnimationClips clips(harness->Session().Resources());
        const PictureData* burst = harness->On<Image>("CanvasMenu/WinPanel/AnimationHolder/Burst").picture.Data();
        for (auto& item : CollectDrawItems(harness->GetWorld(), clips))
            if (item.picture.get() == burst && item.color.a > 0)
                return Drawn{item.centre, item.size, item.rotation, item.color};
        return std::nullopt;
    }

    // The question record of a level, as the level menu reads it.
    const LocalizationItemsQuestions& Question(int level)
    {
        // Levels count from 1 and the list from 0, so level 3 reads index 2. `at` throws for level
        // 0 or a level past the end.
        return LocalizationManager::Instance()->loadedQuestionsData.questions.at(level - 1);
    }

    // Declared before `harness` on purpose: members are destroyed in reverse order, so the game is
    // shut down while its profile folder object still exists.
    TemporaryFolder folder{"outwit-levelmenu"};
    std::unique_ptr<Harness> harness;
};

// --- the three outcomes ----------------------------------------------------

enum class Outcome { Completed, Skipped, WrongMove };

struct OutcomeCase {
    const char* name;
    Outcome outcome;
    bool sound;
    bool vibration;
    // What the routine plays.
    const char* panelState;
    // How often the header's hint holder plays "HintScale": once for a wrong move, and not at all
    // when the level is completed or skipped.
    int hintScale;
    Sounds win;
    Sounds lose;
    // Vibrations the device received. In the cases below this is 1 only for a wrong move with
    // vibration switched on.
    int vibrations;
    // The popup that opens one frame after the 2.5-second wait, if any.
    const char* popup;
};

class LevelOutcomeTest
    : public LevelMenuTest
    , public ::testing::WithParamInterface<OutcomeCase> { };

TEST_P(LevelOutcomeTest, PlaysItsSequenceAndOpensItsPopupAfterTheWait)
{
    const OutcomeCase& c = GetParam();
    // The profile's default of 30 lives matters for the wrong move: with none left it would open
    // the no-lives popup, and these cases expect no popup at all.
    ASSERT_NO_FATAL_FAILURE(Start({.sound = c.sound, .vibration = c.vibration}));
    switch (c.outcome) {
    case Outcome::Completed:
        Menu().LevelCompleted();
        break;
    case Outcome::Skipped:
        Menu().LevelSkipped();
        break;
    case Outcome::WrongMove:
        Menu().WrongMove();
        break;
    }
    // Checked before a single frame has run: the animations, the sound and the vibration must
    // start within the call itself, and only the popup waits.
    EXPECT_EQ(PanelPlayed(c.panelState), 1);
    // The opposite outcome's animation must stay unplayed, so a routine that started both would be
    // caught here.
    EXPECT_EQ(PanelPlayed(c.outcome == Outcome::WrongMove ? "WinAnimation" : "LoseAnimation"), 0);
    EXPECT_EQ(Played("CanvasMenu/HeaderMenu/HintHolder", "HintScale"), c.hintScale);
    EXPECT_EQ(SoundsOf("Sounds/win").audible, c.win.audible);
    EXPECT_EQ(SoundsOf("Sounds/win").muted, c.win.muted);
    EXPECT_EQ(SoundsOf("Sounds/lose").audible, c.lose.audible);
    EXPECT_EQ(SoundsOf("Sounds/lose").muted, c.lose.muted);
    EXPECT_EQ(harness->GetWorld().Device().vibrations, c.vibrations);

    Frames(framesOfWinWait);
    for (const char* popup : {"LevelComplete", "LevelSkipped", "NoMoreLivesPopUp"})
        EXPECT_FALSE(Shown(popup)) << popup << " before the wait is over";
    // Frame 151 is the one that opens the popup. In the loop below, `c.popup` is tested before it
    // becomes a std::string, because building a string from a null pointer is undefined; a null
    // popup therefore means that all three must stay closed.
    Frames(1);
    for (const char* popup : {"LevelComplete", "LevelSkipped", "NoMoreLivesPopUp"})
        EXPECT_EQ(Shown(popup), c.popup && std::string(c.popup) == popup) << popup;
}

// Each outcome is run under all four settings of sound and vibration. With sound off, a completed
// level and a wrong move leave no sound record at all, hence {}, while a skip leaves a muted one,
// {0, 1}.
INSTANTIATE_TEST_SUITE_P(SoundAndVibration, LevelOutcomeTest,
    ::testing::Values(
        OutcomeCase{"CompletedSoundVibration", Outcome::Completed, true, true, "WinAnimation", 0, {1, 0}, {}, 0, "LevelComplete"},
        OutcomeCase{"CompletedSound", Outcome::Completed, true, false, "WinAnimation", 0, {1, 0}, {}, 0, "LevelComplete"},
        OutcomeCase{"CompletedVibration", Outcome::Completed, false, true, "WinAnimation", 0, {}, {}, 0, "LevelComplete"},
        OutcomeCase{"CompletedSilent", Outcome::Completed, false, false, "WinAnimation", 0, {}, {}, 0, "LevelComplete"},
        // A skip plays the win sound either way; with sound off the player is muted.
        OutcomeCase{"SkippedSoundVibration", Outcome::Skipped, true, true, "WinAnimation", 0, {1, 0}, {}, 0, "LevelSkipped"},
        OutcomeCase{"SkippedSound", Outcome::Skipped, true, false, "WinAnimation", 0, {1, 0}, {}, 0, "LevelSkipped"},
        OutcomeCase{"SkippedVibration", Outcome::Skipped, false, true, "WinAnimation", 0, {0, 1}, {}, 0, "LevelSkipped"},
        OutcomeCase{"SkippedSilent", Outcome::Skipped, false, false, "WinAnimation", 0, {0, 1}, {}, 0, "LevelSkipped"},
        OutcomeCase{"WrongMoveSoundVibration", Outcome::WrongMove, true, true, "LoseAnimation", 1, {}, {1, 0}, 1, nullptr},
        OutcomeCase{"WrongMoveSound", Outcome::WrongMove, true, false, "LoseAnimation", 1, {}, {1, 0}, 0, nullptr},
        OutcomeCase{"WrongMoveVibration", Outcome::WrongMove, false, true, "LoseAnimation", 1, {}, {}, 1, nullptr},
        OutcomeCase{"WrongMoveSilent", Outcome::WrongMove, false, false, "LoseAnimation", 1, {}, {}, 0, nullptr}),
    CaseName());

TEST_F(LevelMenuTest, AWrongMoveWithNoLivesLeftOpensTheNoLivesPopUpHalfASecondLater)
{
    ASSERT_NO_FATAL_FAILURE(Start({.lives = 0}));
    Menu().WrongMove();
    // 29 frames leave the popup closed and the next one opens it, so the wait is pinned to the
    // exact frame on both sides.
    Frames(framesOfNoLivesWait - 1);
    EXPECT_FALSE(Shown("NoMoreLivesPopUp"));
    Frames(1);
    EXPECT_TRUE(Shown("NoMoreLivesPopUp"));
    // A wrong move at zero lives must not take the count to -1, neither in memory nor in the file.
    EXPECT_EQ(State().livesAmount, 0);
    EXPECT_EQ(Stored("LivesAmount"), 0);

    // Its offer leads to the video for a life, drawn above it.
    Tap("CanvasMenu/NoMoreLivesPopUp/PopUp/ButtonGetLife");
    // Opening the offer does not close the popup it came from, so both are shown at once.
    EXPECT_TRUE(Shown("WatchVideoLifePopUp"));
    EXPECT_TRUE(Shown("NoMoreLivesPopUp"));
}

// --- moving on ---------------------------------------------------------------

struct AdvanceCase {
    // The state before a finished level and what must follow it. `lastUnlocked` is written to the
    // settings as it stands, even when no such level exists.
    const char* name;
    int level;
    int lastUnlocked;
    int currentAfter;
    int lastUnlockedAfter;
};

class LevelAdvanceTest
    : public LevelMenuTest
    , public ::testing::WithParamInterface<AdvanceCase> { };

TEST_P(LevelAdvanceTest, AFinishedLevelMovesThePlayerOnAndSaves)
{
    const AdvanceCase& c = GetParam();
    // 0 stands for the last level the game ships.
    const int last = ShippedLevels();
    // Translates only the placeholder: 0 becomes the shipped count, while 3, -5 and 999 pass
    // through unchanged. The cases thus keep working when levels are added.
    auto level = [&](int n) { return n == 0 ? last : n; };
    ASSERT_NO_FATAL_FAILURE(Start({.level = level(c.level), .lastUnlocked = level(c.lastUnlocked)}));
    // The running game must have the same level count as the test read from the splash scene, or
    // the expectations for the last level would mean nothing.
    ASSERT_EQ(State().numerOfLevels, last);
    Menu().LevelCompleted();
    Frames(framesOfWinWait);
    // Nothing moves before the popup opens.
    EXPECT_EQ(State().currentLevel, level(c.level));
    // The popup and the progress belong to the same frame: the level number is untouched after 150
    // frames and moved, with the unlocked level saved, after 151.
    Frames(1);
    EXPECT_EQ(State().currentLevel, level(c.currentAfter));
    EXPECT_EQ(State().lastLevelUnclocked, level(c.lastUnlockedAfter));
    EXPECT_EQ(Stored("LastLevelUnclocked"), level(c.lastUnlockedAfter));
}

// The unlocked level grows only when the player passes it: finishing 3 with 3 unlocked gives 4 and
// 4, but with 9 unlocked it gives 4 and leaves 9. A stored 999 is not pulled down to the real last
// level. Finishing the last level leaves the current level where it is. A stored -5 ends as 2
// after level 1.
INSTANTIATE_TEST_SUITE_P(Levels, LevelAdvanceTest,
    ::testing::Values(AdvanceCase{"NewestLevel", 3, 3, 4, 4}, AdvanceCase{"ReplayedLevel", 3, 9, 4, 9},
        AdvanceCase{"LastLevel", 0, 0, 0, 0},
        // Stored progress outside the levels counts as the nearest level that exists.
        AdvanceCase{"StoredBelowTheFirstLevel", 1, -5, 2, 2}, AdvanceCase{"StoredPastTheLastLevelReplaying", 3, 999, 4, 999},
        AdvanceCase{"StoredPastTheLastLevelAtTheLast", 0, 999, 0, 999}),
    CaseName());

TEST_F(LevelMenuTest, NextAfterTheLastLevelLoadsItAgainFromTheStart)
{
    const int last = ShippedLevels();
    // Five hints let the test buy one before finishing. The purchase leaves `hintUnlocked` at 1, a
    // mark that a freshly loaded scene must have lost again.
    ASSERT_NO_FATAL_FAILURE(Start({.level = last, .lastUnlocked = last, .hints = 5}));
    Tap("CanvasMenu/HeaderMenu/HintHolder");
    ASSERT_EQ(Menu().hintUnlocked, 1);
    Menu().LevelCompleted();
    Frames(framesOfWinWait + 1);
    ASSERT_TRUE(Shown("LevelComplete"));
    // No next level to wait for: the popup says so, and Next does as always.
    EXPECT_EQ(harness->TextOf("CanvasMenu/LevelComplete/PopUp/Heading"), "All levels done!\nNew ones are coming soon.");
    Tap("CanvasMenu/LevelComplete/PopUp/ButtonNext");
    EXPECT_EQ(harness->GetWorld().ActiveSceneName(), "Level" + std::to_string(last));
    // The active scene has the same name before and after the tap, so the name alone would not
    // show a reload. The log was cleared in `Start`, so a scene record in it can only come from a
    // load made since then.
    EXPECT_TRUE(harness->TraceLog().Contains("scene", "Level" + std::to_string(last)));
    // A fresh scene: its popup closed and its hints to be bought again.
    EXPECT_FALSE(Shown("LevelComplete"));
    EXPECT_EQ(Menu().hintUnlocked, 0);
    EXPECT_EQ(harness->TextOf("CanvasMenu/HintPanel/PopUp/HintNumber/Text"), "0/2");
}

TEST_F(LevelMenuTest, NextLoadsTheLevelThatWasUnlocked)
{
    ASSERT_NO_FATAL_FAILURE(Start({}));
    Menu().LevelCompleted();
    Frames(framesOfWinWait + 1);
    EXPECT_EQ(harness->TextOf("CanvasMenu/LevelComplete/PopUp/Heading"), "Level complete!");
    Tap("CanvasMenu/LevelComplete/PopUp/ButtonNext");
    EXPECT_EQ(harness->GetWorld().ActiveSceneName(), "Level4");
    EXPECT_EQ(harness->TextOf("CanvasMenu/HeaderMenu/LevemNumberHolder/Number"), "4");
    // The number and the question both belong to level 4, which shows that the current level had
    // already moved on when the new scene started.
    EXPECT_EQ(harness->TextOf("CanvasLevel/QuestionText"), Question(4).question);
}

TEST_F(LevelMenuTest, ALevelLeftDuringTheWinWaitIsNeitherAdvancedNorSavedByIt)
{
    ASSERT_NO_FATAL_FAILURE(Start({}));
    Menu().LevelCompleted();
    // One second into the 2.5-second wait, so the player leaves while the win routine is still
    // pending.
    Frames(60);
    Tap("CanvasMenu/HeaderMenu/HomeButton");
    ASSERT_TRUE(Shown("ExitPopUp"));
    Tap("CanvasMenu/ExitPopUp/PopUp/ButtonYes");
    ASSERT_EQ(harness->GetWorld().ActiveSceneName(), "Main");
    // Longer than the 1.5 seconds that were left. Had the routine outlived its scene, it would
    // have moved and saved the progress by now.
    harness->Wait(3);
    EXPECT_EQ(State().currentLevel, 3);
    EXPECT_EQ(State().lastLevelUnclocked, 3);
    EXPECT_EQ(Stored("LastLevelUnclocked"), 3);
}

namespace {
// Two finishes of the same level, the second coming `secondAfterFrames` after the first. The cases
// use at most 150 frames, so the second one falls before the first popup opens.
struct SecondFinishCase {
    const char* name;
    bool firstIsSkip;
    bool secondIsSkip;
    int secondAfterFrames;
};
class SecondFinishTest
    : public LevelMenuTest
    , public ::testing::WithParamInterface<SecondFinishCase> { };
}

TEST_P(SecondFinishTest, ALevelMovesThePlayerOnOncePerLevelShown)
{
    const SecondFinishCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start({.hints = 4}));
    // A skip goes through the header button and its question, because that is the path that
    // charges hints. A completion is called directly, as no popup or payment stands before it.
    auto finish = [&](bool skip) {
        if (skip) {
            Tap("CanvasMenu/HeaderMenu/SkipButton");
            Tap("CanvasMenu/SkipQuestionPopUp/PopUp/ButtonYes");
        } else {
            Menu().LevelCompleted();
        }
    };
    finish(c.firstIsSkip);
    Frames(c.secondAfterFrames);
    finish(c.secondIsSkip);
    // 302 frames, counted from the second finish. A wait needs 151, so a routine started by either
    // finish would have run to its end. If both had counted, the current level would be 5 instead
    // of 4.
    Frames(2 * framesOfWinWait + 2);
    EXPECT_EQ(State().currentLevel, 4);
    EXPECT_EQ(State().lastLevelUnclocked, 4);
    EXPECT_EQ(Stored("LastLevelUnclocked"), 4);
    // Only the first skip is paid for; a skip after solving costs nothing.
    EXPECT_EQ(State().hintAmount, c.firstIsSkip ? 2 : 4);
    // A first skip takes two of the four hints and leaves 2, which must be in the file as well.
    // When the level was solved first, the later skip leaves all 4.
    EXPECT_EQ(Stored("HintAmount"), State().hintAmount);
    EXPECT_FALSE(Shown("SkipQuestionPopUp"));
}

// The last case puts the second completion at frame 150, the latest moment at which the first
// popup is still closed.
INSTANTIATE_TEST_SUITE_P(DuringTheWinWait, SecondFinishTest,
    ::testing::Values(SecondFinishCase{"TapAfterAPaidSkip", true, false, 10},
        SecondFinishCase{"SkipBoughtAfterSolving", false, true, 30}, SecondFinishCase{"TwoCompletions", false, false, 60},
        SecondFinishCase{"CompletionAtTheLastFrameOfTheWait", false, false, framesOfWinWait}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// --- the rate-us detour after level 10 ---------------------------------------

enum class Answer { Later, Rate };

struct RateUsCase {
    const char* name;
    Outcome outcome;  // Completed or Skipped
    Answer answer;
};

class RateUsTest
    : public LevelMenuTest
    , public ::testing::WithParamInterface<RateUsCase> { };

TEST_P(RateUsTest, NextAfterLevelTenAsksForARatingOnceThenGoesOn)
{
    const RateUsCase& c = GetParam();
    // Level 10 is also the newest unlocked one, so finishing it has to unlock 11 as well as ask
    // for the rating.
    ASSERT_NO_FATAL_FAILURE(Start({.level = 10, .lastUnlocked = 10}));
    std::string finished = c.outcome == Outcome::Completed ? "LevelComplete" : "LevelSkipped";
    if (c.outcome == Outcome::Completed)
        Menu().LevelCompleted();
    else
        Menu().LevelSkipped();
    Frames(framesOfWinWait + 1);
    ASSERT_TRUE(Shown(finished));
    // The progress is made when the popup opens, before Next is tapped. During the detour the
    // current level is therefore already 11 while the scene is still Level10.
    ASSERT_EQ(State().currentLevel, 11);

    Tap("CanvasMenu/" + finished + "/PopUp/ButtonNext");
    EXPECT_TRUE(Shown("RateUsPopUp"));
    EXPECT_EQ(harness->GetWorld().ActiveSceneName(), "Level10");
    // Only the complete popup is closed: a skipped popup stays beneath.
    EXPECT_FALSE(Shown("LevelComplete"));
    EXPECT_EQ(Shown("LevelSkipped"), c.outcome == Outcome::Skipped);

    // Built before the answer is tapped: either answer loads Level11, and `Menu` would then return
    // the new scene's menu.
    std::string address = Menu().storeAppDetailsAddress + harness->GetWorld().Device().applicationIdentifier;
    if (c.answer == Answer::Later) {
        Tap("CanvasMenu/RateUsPopUp/PopUp/ButtonLater");
        EXPECT_TRUE(harness->TraceLog().OfKind("open").empty());
    } else {
        Tap("CanvasMenu/RateUsPopUp/PopUp/ButtonRate");
        auto opened = harness->TraceLog().OfKind("open");
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].text, address);
    }
    // Both answers lead on to the next level; rating merely opens the store address as well.
    EXPECT_EQ(harness->GetWorld().ActiveSceneName(), "Level11");
}

INSTANTIATE_TEST_SUITE_P(Answers, RateUsTest,
    ::testing::Values(RateUsCase{"CompletedLater", Outcome::Completed, Answer::Later},
        RateUsCase{"CompletedRate", Outcome::Completed, Answer::Rate},
        RateUsCase{"SkippedLater", Outcome::Skipped, Answer::Later}, RateUsCase{"SkippedRate", Outcome::Skipped, Answer::Rate}),
    CaseName());

// --- hints and skipping --------------------------------------------------------

TEST_F(LevelMenuTest, APaidSkipShowsTheSameWinMomentAsACompletedLevel)
{
    // The burst as drawn while it pops in and once it has settled.
    auto burstAfter = [&](Outcome outcome) {
        // Four samples of the burst: before the win, then 8, 48 and 88 frames after it. The last
        // is still well short of frame 151, so no popup has opened over the panel and the current
        // level has not moved.
        std::vector<std::optional<Drawn>> seen;
        // The second run gets a new harness over the same folder. The profile is written again
        // first, so both runs begin from the same state.
        Start({.hints = 2});
        seen.push_back(BurstAsDrawn());
        // Both outcomes are called on the menu directly, so the runs differ in nothing but the
        // outcome. The hint payment belongs to the skip question, not to this call.
        outcome == Outcome::Completed ? Menu().LevelCompleted() : Menu().LevelSkipped();
        Frames(8);
        seen.push_back(BurstAsDrawn());
        Frames(40);
        seen.push_back(BurstAsDrawn());
        Frames(40);
        seen.push_back(BurstAsDrawn());
        return seen;
    };
    auto completed = burstAfter(Outcome::Completed);
    auto skipped = burstAfter(Outcome::Skipped);
    EXPECT_FALSE(completed[0]) << "hidden until the level is won";
    EXPECT_FALSE(completed[1]) << "the puzzle's own reaction shows first";
    // Stops here if either sample is empty, since the next line dereferences both.
    ASSERT_TRUE(completed[2] && completed[3]);
    EXPECT_LT(completed[2]->size.x, completed[3]->size.x) << "it pops in";
    // Compares all four samples at once, including the two where nothing is drawn, so the skip
    // must match in timing as well as in position, size, rotation and colour.
    EXPECT_EQ(skipped, completed);
}

// The tint of the header's hint icon while at least one hint is left. At zero the icon is plain
// white.
const Color hintColour = Color::FromBytes(255, 213, 105, 255);
const Color white = Color::FromBytes(255, 255, 255, 255);

TEST_F(LevelMenuTest, TheLastHintBuysTheFirstHintThenOnlyAVideoIsOffered)
{
    ASSERT_NO_FATAL_FAILURE(Start({.hints = 1}));
    Tap("CanvasMenu/HeaderMenu/HintHolder");
    EXPECT_TRUE(Shown("HintPanel"));
    EXPECT_EQ(State().hintAmount, 0);
    EXPECT_EQ(harness->TextOf("CanvasMenu/HeaderMenu/HintHolder/Text"), "0");
    EXPECT_EQ(harness->On<Image>("CanvasMenu/HeaderMenu/HintHolder/Icon").color, white);
    EXPECT_EQ(harness->TextOf("CanvasMenu/HintPanel/PopUp/Title"), Question(3).hint_1);
    EXPECT_EQ(harness->TextOf("CanvasMenu/HintPanel/PopUp/HintNumber/Text"), "1/2");
    // The second hint is not for browsing before it is bought, and the panel says how it is had.
    Tap("CanvasMenu/HintPanel/PopUp/NextHintButton");
    EXPECT_EQ(harness->TextOf("CanvasMenu/HintPanel/PopUp/Title"), Question(3).hint_1);
    // Checks the whole chain of parents, so the clue counts as visible only while the panel around
    // it is open too.
    EXPECT_TRUE(harness->At("CanvasMenu/HintPanel/PopUp/SecondHintClue").ActiveInHierarchy());
    EXPECT_EQ(harness->TextOf("CanvasMenu/HintPanel/PopUp/SecondHintClue"),
        LocalizationManager::Instance()->GetLocalizedValue("key_second_hint_clue"));

    Tap("CanvasMenu/HintPanel/PopUp/CloseButton");
    EXPECT_FALSE(Shown("HintPanel"));
    Tap("CanvasMenu/HeaderMenu/HintHolder");
    EXPECT_FALSE(Shown("HintPanel"));
    EXPECT_TRUE(Shown("WatchVideoHintPopUp"));
    // The refused purchase changes nothing: the count stays at 0 instead of going to -1, and the
    // first hint remains the only one unlocked.
    EXPECT_EQ(State().hintAmount, 0);
    EXPECT_EQ(Menu().hintUnlocked, 1);
}

TEST_F(LevelMenuTest, BothHintsBoughtReopenThePanelForFreeAndCanBeBrowsed)
{
    // Each hint costs one, so buying both takes the count from 5 to 3. Later openings of the panel
    // must leave it at 3.
    ASSERT_NO_FATAL_FAILURE(Start({.hints = 5}));
    Tap("CanvasMenu/HeaderMenu/HintHolder");
    Tap("CanvasMenu/HintPanel/PopUp/CloseButton");
    // The panel is closed at this point, so `ActiveInHierarchy` would be false whatever the clue's
    // state. `ActiveSelf` reads the clue's own switch.
    EXPECT_TRUE(harness->At("CanvasMenu/HintPanel/PopUp/SecondHintClue").ActiveSelf());
    Tap("CanvasMenu/HeaderMenu/HintHolder");
    EXPECT_EQ(State().hintAmount, 3);
    EXPECT_FALSE(harness->At("CanvasMenu/HintPanel/PopUp/SecondHintClue").ActiveSelf()) << "nothing left to buy";
    // Buying the second hint also turns the panel to it. The browse buttons then follow the
    // position: at 2/2 only Previous can be used, at 1/2 only Next.
    EXPECT_EQ(harness->TextOf("CanvasMenu/HintPanel/PopUp/Title"), Question(3).hint_2);
    EXPECT_EQ(harness->TextOf("CanvasMenu/HintPanel/PopUp/HintNumber/Text"), "2/2");
    EXPECT_FALSE(harness->On<Button>("CanvasMenu/HintPanel/PopUp/NextHintButton").interactable);
    EXPECT_TRUE(harness->On<Button>("CanvasMenu/HintPanel/PopUp/PreviousHintButton").interactable);

    Tap("CanvasMenu/HintPanel/PopUp/PreviousHintButton");
    EXPECT_EQ(harness->TextOf("CanvasMenu/HintPanel/PopUp/Title"), Question(3).hint_1);
    EXPECT_EQ(harness->TextOf("CanvasMenu/HintPanel/PopUp/HintNumber/Text"), "1/2");
    EXPECT_TRUE(harness->On<Button>("CanvasMenu/HintPanel/PopUp/NextHintButton").interactable);
    EXPECT_FALSE(harness->On<Button>("CanvasMenu/HintPanel/PopUp/PreviousHintButton").interactable);

    Tap("CanvasMenu/HintPanel/PopUp/CloseButton");
    Tap("CanvasMenu/HeaderMenu/HintHolder");
    EXPECT_TRUE(Shown("HintPanel"));
    EXPECT_EQ(State().hintAmount, 3);
    // It shows the hint last displayed.
    EXPECT_EQ(harness->TextOf("CanvasMenu/HintPanel/PopUp/Title"), Question(3).hint_1);
    Tap("CanvasMenu/HintPanel/PopUp/NextHintButton");
    EXPECT_EQ(harness->TextOf("CanvasMenu/HintPanel/PopUp/Title"), Question(3).hint_2);
}

// A level scene without the popup is a data error of its file, found when a
// player asks for a video that is not ready; the offer stays open.
TEST_F(LevelMenuTest, AVideoErrorPopupTheSceneLacksIsADataErrorOfItsFile)
{
    ASSERT_NO_FATAL_FAILURE(Start({.hints = 0}));
    // Only the local ads service has a simulation to steer, so the test needs the concrete type;
    // the null check stops it if the world uses another service.
    auto* ads = dynamic_cast<LocalAdsService*>(&harness->GetWorld().Ads());
    ASSERT_NE(ads, nullptr);
    ads->Simulation().failVideoLoads = true;
    // Renaming the popup makes its path lead nowhere, which stands for a scene file without it. It
    // has to be found under its real name first, or the test would pass even if the path were
    // wrong from the start.
    SceneObject* popup = Scenes::Find("CanvasMenu/WatchVideoErrorPopUp");
    ASSERT_NE(popup, nullptr);
    popup->SetName("Renamed");
    Tap("CanvasMenu/HeaderMenu/HintHolder");
    Tap("CanvasMenu/WatchVideoHintPopUp/PopUp/ButtonWatch");
    EXPECT_TRUE(harness->GetWorld().TraceLog().Contains(
        "error", "Scenes/Level3.json: no video error popup (a PanelGroup) at \"CanvasMenu/WatchVideoErrorPopUp\""));
    EXPECT_TRUE(Shown("WatchVideoHintPopUp"));
}

TEST_F(LevelMenuTest, WithoutAReadyVideoTheOfferShowsTheErrorAndStaysOpen)
{
    ASSERT_NO_FATAL_FAILURE(Start({.hints = 0}));
    auto* ads = dynamic_cast<LocalAdsService*>(&harness->GetWorld().Ads());
    ASSERT_NE(ads, nullptr);
    // Set before the offer is opened, so that no video can have been loaded by the time Watch is
    // tapped.
    ads->Simulation().failVideoLoads = true;
    Tap("CanvasMenu/HeaderMenu/HintHolder");
    ASSERT_TRUE(Shown("WatchVideoHintPopUp"));
    Tap("CanvasMenu/WatchVideoHintPopUp/PopUp/ButtonWatch");
    EXPECT_TRUE(Shown("WatchVideoErrorPopUp"));
    EXPECT_TRUE(Shown("WatchVideoHintPopUp"));
    Tap("CanvasMenu/WatchVideoErrorPopUp/PopUp/ButtonOk");
    // Closing the error returns the player to the offer beneath it, which then closes on its own
    // button. No hint is granted along the way.
    EXPECT_FALSE(Shown("WatchVideoErrorPopUp"));
    EXPECT_TRUE(Shown("WatchVideoHintPopUp"));
    Tap("CanvasMenu/WatchVideoHintPopUp/PopUp/CloseButton");
    EXPECT_FALSE(Shown("WatchVideoHintPopUp"));
    EXPECT_EQ(State().hintAmount, 0);
}

TEST_F(LevelMenuTest, ASkipWithOneHintOffersAVideoInstead)
{
    // A skip costs two hints, so one is just too few. It must not be spent in part: the count
    // stays at 1.
    ASSERT_NO_FATAL_FAILURE(Start({.hints = 1}));
    Tap("CanvasMenu/HeaderMenu/SkipButton");
    ASSERT_TRUE(Shown("SkipQuestionPopUp"));
    Tap("CanvasMenu/SkipQuestionPopUp/PopUp/ButtonYes");
    EXPECT_FALSE(Shown("SkipQuestionPopUp"));
    EXPECT_TRUE(Shown("WatchVideoHintPopUp"));
    EXPECT_EQ(State().hintAmount, 1);
    // Long enough for a skip's whole sequence, so the checks below prove that none was started
    // rather than that it had not finished yet.
    Frames(framesOfWinWait + 1);
    EXPECT_EQ(PanelPlayed("WinAnimation"), 0);
    EXPECT_FALSE(Shown("LevelSkipped"));
    EXPECT_EQ(State().currentLevel, 3);
}

TEST_F(LevelMenuTest, ASkipWithTwoHintsSpendsThemAndSkipsTheLevel)
{
    // Exactly the price of a skip, the smallest amount that must be accepted.
    ASSERT_NO_FATAL_FAILURE(Start({.hints = 2}));
    Tap("CanvasMenu/HeaderMenu/SkipButton");
    Tap("CanvasMenu/SkipQuestionPopUp/PopUp/ButtonYes");
    EXPECT_FALSE(Shown("SkipQuestionPopUp"));
    EXPECT_EQ(State().hintAmount, 0);
    EXPECT_EQ(harness->TextOf("CanvasMenu/HeaderMenu/HintHolder/Text"), "0");
    // The event's name is matched letter for letter, in the spelling the game sends.
    auto skipped = Analytics("level_skiped");
    ASSERT_EQ(skipped.size(), 1u);
    // The event names the level being skipped, not the one that follows. A missing `level_id`
    // would read as 0 and fail here.
    EXPECT_EQ(skipped[0].value("level_id", 0), 3);
    EXPECT_EQ(PanelPlayed("WinAnimation"), 1);

    Frames(framesOfWinWait);
    EXPECT_FALSE(Shown("LevelSkipped"));
    Frames(1);
    EXPECT_TRUE(Shown("LevelSkipped"));
    EXPECT_FALSE(Shown("LevelComplete"));
    EXPECT_EQ(State().currentLevel, 4);
    EXPECT_EQ(Stored("HintAmount"), 0);
    EXPECT_EQ(Stored("LastLevelUnclocked"), 4);
}

TEST_F(LevelMenuTest, TheSkipQuestionCanBeDeclined)
{
    ASSERT_NO_FATAL_FAILURE(Start({.hints = 4}));
    Tap("CanvasMenu/HeaderMenu/SkipButton");
    Tap("CanvasMenu/SkipQuestionPopUp/PopUp/ButtonNo");
    EXPECT_FALSE(Shown("SkipQuestionPopUp"));
    EXPECT_EQ(State().hintAmount, 4);
    EXPECT_TRUE(Analytics("level_skiped").empty());
    // Every HUD button clicks.
    EXPECT_EQ(SoundsOf("Sounds/click").audible, 2);
}

// --- the header and the level's start ----------------------------------------

struct HeaderCase {
    // One profile and the header it must produce. `hintText` is the plain count, while
    // `hintIconColour` depends only on whether any hint is left.
    const char* name;
    int hints;
    int lives;
    const char* hintText;
    Color hintIconColour;
    float lifeFill;  // 5 lives fill the icon; more show it full too
};

class HeaderTest
    : public LevelMenuTest
    , public ::testing::WithParamInterface<HeaderCase> { };

TEST_P(HeaderTest, ShowsTheHintCountAndTheLivesAsAFilledIcon)
{
    const HeaderCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start({.hints = c.hints, .lives = c.lives}));
    EXPECT_EQ(harness->TextOf("CanvasMenu/HeaderMenu/HintHolder/Text"), c.hintText);
    EXPECT_EQ(harness->On<Image>("CanvasMenu/HeaderMenu/HintHolder/Icon").color, c.hintIconColour);
    // The label shows the same sign for every case, with 0 lives as with 30; the fill of the icon
    // is what tells the count.
    EXPECT_EQ(harness->TextOf("CanvasMenu/HeaderMenu/LifeHolder/Text"), "∞");
    // The fill is lives divided by 5 and is not clamped: 2 lives give 0.4, 5 give 1.0 and 30 give
    // 6.0.
    EXPECT_FLOAT_EQ(harness->On<Image>("CanvasMenu/HeaderMenu/LifeHolder/IconColored").fillAmount, c.lifeFill);
    EXPECT_EQ(harness->On<Image>("CanvasMenu/HeaderMenu/LifeHolder/IconColored").fillMethod, FillMethod::Horizontal);
}

INSTANTIATE_TEST_SUITE_P(Counts, HeaderTest,
    ::testing::Values(HeaderCase{"FreshProfile", 10, 30, "10", hintColour, 6.0f},
        HeaderCase{"OneHintFullMark", 1, 5, "1", hintColour, 1.0f}, HeaderCase{"NoHintsSomeLives", 0, 2, "0", white, 0.4f},
        HeaderCase{"NothingLeft", 0, 0, "0", white, 0.0f}),
    CaseName());

TEST_F(LevelMenuTest, AFreshLevelShowsItsNumberQuestionAndUnboughtHints)
{
    ASSERT_NO_FATAL_FAILURE(Start({.level = 7, .lastUnlocked = 7}));
    EXPECT_EQ(harness->TextOf("CanvasMenu/HeaderMenu/LevemNumberHolder/Number"), "7");
    EXPECT_EQ(harness->TextOf("CanvasMenu/HeaderMenu/LevemNumberHolder/Label"), "Level");
    EXPECT_EQ(harness->TextOf("CanvasLevel/QuestionText"), Question(7).question);
    // The punch line is put into both popups when the level starts, although neither is open yet.
    EXPECT_EQ(harness->TextOf("CanvasMenu/LevelComplete/PopUp/Title"), Question(7).punch_line);
    EXPECT_EQ(harness->TextOf("CanvasMenu/LevelSkipped/PopUp/Title"), Question(7).punch_line);
    EXPECT_EQ(harness->TextOf("CanvasMenu/HintPanel/PopUp/HintNumber/Text"), "0/2");
    EXPECT_EQ(harness->TextOf("CanvasMenu/HeaderMenu/SkipButton/Text"), "Skip");
    // With no hint bought there is nothing to browse, so both directions are off.
    EXPECT_FALSE(harness->On<Button>("CanvasMenu/HintPanel/PopUp/NextHintButton").interactable);
    EXPECT_FALSE(harness->On<Button>("CanvasMenu/HintPanel/PopUp/PreviousHintButton").interactable);
}

// Builds the harness itself instead of calling `Start`, which would clear the very record this
// test looks for.
TEST_F(LevelMenuTest, StartingALevelSendsLevelBeginWithItsNumber)
{
    DataErrors report;
    // The settings object is a temporary and is gone at the end of this statement, before the
    // harness opens the folder.
    FileSettings::Open(SettingsFile(), &report)->SetInt("LastLevelUnclocked", 5);
    harness = std::make_unique<Harness>(HarnessOptions{.profile = folder.Path()});
    ASSERT_TRUE(harness->Start("Level5")) << harness->StartFailure();
    auto begun = Analytics("level_begin");
    // Exactly one event: loading the scene must not report the level twice.
    ASSERT_EQ(begun.size(), 1u);
    EXPECT_EQ(begun[0].value("level_id", 0), 5);
}

// --- leaving a level and the popups over it -----------------------------------

TEST_F(LevelMenuTest, TheBackKeyAsksBeforeLeavingAndLeavingSaves)
{
    ASSERT_NO_FATAL_FAILURE(Start({}));
    harness->Back();
    ASSERT_TRUE(Shown("ExitPopUp"));
    Tap("CanvasMenu/ExitPopUp/PopUp/ButtonNo");
    EXPECT_FALSE(Shown("ExitPopUp"));
    EXPECT_EQ(harness->GetWorld().ActiveSceneName(), "Level3");

    harness->Back();
    ASSERT_TRUE(Shown("ExitPopUp"));
    // Changed in memory only. The file was written with 10, so a stored 7 can only come from the
    // save made on leaving.
    State().hintAmount = 7;
    Tap("CanvasMenu/ExitPopUp/PopUp/ButtonYes");
    EXPECT_EQ(harness->GetWorld().ActiveSceneName(), "Main");
    EXPECT_EQ(Stored("HintAmount"), 7);
}

TEST_F(LevelMenuTest, HomeFromAFinishedLevelGoesToTheMenuAndSaves)
{
    ASSERT_NO_FATAL_FAILURE(Start({}));
    Menu().LevelCompleted();
    Frames(framesOfWinWait + 1);
    // As in the back key test, a value set in memory alone, so that finding 6 in the file proves
    // Home has saved.
    State().hintAmount = 6;
    Tap("CanvasMenu/LevelComplete/PopUp/ButtonHome");
    EXPECT_EQ(harness->GetWorld().ActiveSceneName(), "Main");
    EXPECT_EQ(Stored("HintAmount"), 6);
}

TEST_F(LevelMenuTest, AnOpenPopUpKeepsTheLevelBeneathFromBeingTouched)
{
    ASSERT_NO_FATAL_FAILURE(Start({.level = 1, .lastUnlocked = 1}));
    // Level 1's aeroplane (the answer, under every panel) and the left edge
    // of the flapping penguin (a wrong move, outside every panel).
    const Vector2 answer{560, 1190};
    // Together with the point above it, this gives one touch that would win and one that would
    // lose. Both must be dead under a popup.
    const Vector2 wrong{80, 400};
    auto tap = [&](Vector2 point) {
        auto tapped = harness->Tap(point);
        ASSERT_TRUE(tapped) << tapped.Message();
    };
    // Each popup is opened directly through the menu, so the test need not bring the game into the
    // state that would show it. It is closed again before the next, so each one is checked alone.
    for (const char* popup : {"ExitPopUp", "WatchVideoHintPopUp", "WatchVideoLifePopUp", "NoMoreLivesPopUp", "HintPanel",
             "SkipQuestionPopUp", "RateUsPopUp", "WatchVideoErrorPopUp", "LevelComplete", "LevelSkipped"}) {
        PanelGroup* group = &harness->On<PanelGroup>(std::string("CanvasMenu/") + popup);
        Menu().OpenPanelGroup(group);
        // Counts both animations together: a touch that got through would raise the sum, whichever
        // outcome it caused.
        int before = PanelPlayed("WinAnimation") + PanelPlayed("LoseAnimation");
        tap(answer);
        tap(wrong);
        EXPECT_EQ(PanelPlayed("WinAnimation") + PanelPlayed("LoseAnimation"), before) << "through " << popup;
        Menu().ClosePanelGroup(group);
    }
    // The assertion in the lambda leaves the lambda alone, and the loop's checks do not stop the
    // test, so earlier failures are caught here.
    ASSERT_FALSE(HasFailure());
    // The counter-check: with nothing open the same two points do lose and win, so the loop did
    // not pass merely because the points missed their targets.
    tap(wrong);
    tap(answer);
    EXPECT_EQ(PanelPlayed("LoseAnimation"), 1);
    EXPECT_EQ(PanelPlayed("WinAnimation"), 1);
}

// --- a wrong move answers where the finger was -----------------------------

constexpr const char* loseMark = "CanvasMenu/WinPanel/LoseFlash/Cross";

// One wrong move and its traces. `decoy`, `reacting` and `revealed` are paths below
// CanvasLevel/Puzzle. A null `reacting` means the touched decoy plays the animation itself, and a
// null `revealed` means there is nothing further to look for.
struct WrongTouchCase {
    const char* name;
    int level;
    const char* move;  // one script step
    const char* decoy;
    Vector2 mark;  // where the mark must sit: the finger, kept inside the red flash
    // A decoy's own reaction: what plays it, which state, what it shows.
    const char* reacting = nullptr;  // the decoy itself
    const char* state = "Wince";
    const char* revealed = nullptr;
};

class WrongTouchTest
    : public LevelMenuTest
    , public ::testing::WithParamInterface<WrongTouchCase> { };

TEST_P(WrongTouchTest, TheMarkSitsWhereTheFingerWasAndOnlyTheTouchedDecoyWinces)
{
    const WrongTouchCase& c = GetParam();
    Start({.level = c.level, .lastUnlocked = c.level});
    auto moved = harness->Do(c.move);
    ASSERT_TRUE(moved) << moved.Message();
    Frames(2);
    ASSERT_EQ(PanelPlayed("LoseAnimation"), 1);
    // Taken two frames after the move, once the lose animation has begun. The tolerance is one
    // unit in each direction.
    Vector3 mark = harness->At(loseMark).Position();
    EXPECT_NEAR(mark.x, c.mark.x, 1);
    EXPECT_NEAR(mark.y, c.mark.y, 1);

    const std::string decoy = std::string("CanvasLevel/Puzzle/") + c.decoy;
    // The reaction is counted on the decoy the finger touched, even when another object shows it.
    // In the hammer case Hammer counts 1, while the animator on IceCube is in "Wince" and
    // IceCube/Crack has become visible.
    EXPECT_EQ(harness->On<DecoyReaction>(decoy).Reactions(), 1);
    const std::string reacting = c.reacting ? std::string("CanvasLevel/Puzzle/") + c.reacting : decoy;
    EXPECT_EQ(harness->On<Animator>(reacting).CurrentState(), c.state);
    if (c.revealed) {
        EXPECT_TRUE(harness->At(std::string("CanvasLevel/Puzzle/") + c.revealed).ActiveInHierarchy());
    }
    // A std::function, because the lambda has to call itself by name. It walks the whole tree
    // under CanvasLevel and requires zero reactions of every decoy except the touched one, which
    // it tells apart by address, not by name.
    std::function<void(SceneObject&)> others = [&](SceneObject& object) {
        if (auto* reaction = object.GetComponent<DecoyReaction>(); reaction && &object != &harness->At(decoy)) {
            EXPECT_EQ(reaction->Reactions(), 0) << object.Name() << " was not touched";
        }
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            others(*object.Child(i));
    };
    others(harness->At("CanvasLevel"));
}

// The corner case shows the mark being held inside the flash: a finger at (80, 340) gives a mark
// at (150, 350), both coordinates moved inwards. For a drag, the mark goes where the finger let
// go, not where it picked the object up.
INSTANTIATE_TEST_SUITE_P(Moves, WrongTouchTest,
    ::testing::Values(WrongTouchCase{"TapOnADecoy", 1, R"({"tap": [240, 560]})", "PenguinFlapping", {240, 560}},
        WrongTouchCase{"TapOnTheOtherDecoy", 1, R"({"tap": [820, 600]})", "PenguinDiver", {820, 600}},
        WrongTouchCase{"TapNearTheFlashsCorner", 1, R"({"tap": [80, 340]})", "PenguinFlapping", {150, 350}},
        WrongTouchCase{"RefusedDrop", 13, R"({"drag": {"from": "CanvasLevel/Puzzle/Carrot", "to": [540, 720], "seconds": 0.4}})",
            "Carrot", {540, 720}},
        WrongTouchCase{
            "TheHammerCracksTheIce", 4, R"({"tap": [850, 420]})", "Hammer", {850, 420}, "IceCube", "Wince", "IceCube/Crack"},
        WrongTouchCase{"TheFlashScaresTheGhost", 9, R"({"tap": [250, 380]})", "FlashButton", {250, 380}, "GhostFleeing", "Flee",
            "GhostFleeing"},
        WrongTouchCase{"TheDryerMeltsTheSnowman", 11,
            R"({"drag": {"from": "CanvasLevel/Puzzle/HairDryer", "to": [540, 800], "seconds": 0.4}})", "HairDryer", {540, 800},
            "Snowman", "Melt"}),
    CaseName());

TEST_F(LevelMenuTest, AWrongMoveLongAfterTheLastTouchKeepsTheMarkInTheMiddleAndNoDecoyWinces)
{
    Start({.level = 1, .lastUnlocked = 1});
    // The mark's resting place, read before anything has moved it, to compare with afterwards.
    Vector3 home = harness->At(loseMark).Position();
    harness->Tap(Vector2{540, 1450});  // the empty sky: no wrong move
    harness->Wait(1.0);
    // Makes sure the tap was not itself a wrong move. It serves only as an old touch, a second
    // before the move that follows.
    ASSERT_EQ(PanelPlayed("LoseAnimation"), 0);
    Menu().WrongMove();  // as a shake or a timer would
    Frames(2);
    ASSERT_EQ(PanelPlayed("LoseAnimation"), 1);
    // A touch that old no longer counts as the cause, so the mark stays at its resting place
    // instead of jumping to (540, 1450).
    EXPECT_NEAR(harness->At(loseMark).Position().x, home.x, 0.01);
    EXPECT_NEAR(harness->At(loseMark).Position().y, home.y, 0.01);
    EXPECT_EQ(harness->On<DecoyReaction>("CanvasLevel/Puzzle/PenguinFlapping").Reactions(), 0);
}

// --- a level's own sound ------------------------------------------------------

struct LevelSoundCase {
    const char* name;
    bool soundOn;
    // The expected record of the pop, audible or muted.
    Sounds heard;
};

class LevelSoundTest
    : public LevelMenuTest
    , public ::testing::WithParamInterface<LevelSoundCase> { };

TEST_P(LevelSoundTest, ThePoppedBalloonIsHeardOnlyWithTheSoundOn)
{
    Start({.level = 42, .lastUnlocked = 42, .sound = GetParam().soundOn});
    // Both kinds of record are added up, so even a muted play before the tap would be noticed.
    EXPECT_EQ(SoundsOf("Sounds/balloon_pop").audible + SoundsOf("Sounds/balloon_pop").muted, 0) << "before the pop";
    Tap("CanvasLevel/Puzzle/RedBalloon");
    Frames(2);
    Sounds heard = SoundsOf("Sounds/balloon_pop");
    // With sound off the pop is still played, on a muted player, and so leaves {0, 1} rather than
    // no record.
    EXPECT_EQ(heard.audible, GetParam().heard.audible);
    EXPECT_EQ(heard.muted, GetParam().heard.muted);
}

INSTANTIATE_TEST_SUITE_P(Settings, LevelSoundTest,
    ::testing::Values(LevelSoundCase{"SoundOn", true, {1, 0}}, LevelSoundCase{"SoundOff", false, {0, 1}}), CaseName());

TEST_F(LevelMenuTest, ALevelsSoundFallsSilentWhenThePlayerSwitchesSoundOffWhileItPlays)
{
    Start({.level = 25, .lastUnlocked = 25});
    // Switched on directly, which starts the bell without solving the level. The player must be
    // running before the setting changes, since the test is about a sound already under way.
    SceneObject& ringing = harness->At("CanvasLevel/Puzzle/Ringing");
    ringing.SetActive(true);
    Frames(1);
    auto& bell = harness->On<AudioPlayer>("CanvasLevel/Puzzle/Ringing");
    ASSERT_TRUE(bell.IsPlaying());
    EXPECT_FALSE(bell.mute);
    AudioManager::Instance()->SoundOn(false);
    // The bell's mute flag is checked after one more frame, not straight after the setting was
    // changed.
    Frames(1);
    EXPECT_TRUE(bell.IsPlaying()) << "a muted sound plays on silently, as the audio manager's do";
    EXPECT_TRUE(bell.mute);
    // Switching the sound back on must lift the mute again on the same player.
    AudioManager::Instance()->SoundOn(true);
    Frames(1);
    EXPECT_FALSE(bell.mute);
}
}
