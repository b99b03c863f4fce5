// A new player's way through the menu, end to end: the first-run language
// screen, the relabelling it causes, and the script that plays from the
// start-up screen into the levels and back.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/Harness.h"
#include "core/GlobalVariables.h"
#include "core/LocalizationManager.h"
#include "platform/Image.h"
#include "platform/PanelGroup.h"
#include "platform/TextLabel.h"

namespace {
// Drives the whole game through a Harness as a player without a stored language: taps go in by
// object path, and results are read from the scene, the shared objects and the settings. The first
// test closes the daily popup, picks French, compares labels with the shipped JSON, then quits and
// starts again to see that the choice lasts. The second plays a JSON script from the start-up
// scene and checks that the final menu agrees with GlobalVariables.
const std::filesystem::path firstRunScript = OUTWIT_TEST_DATA "/../scripts/menu_first_run.json";
// These are both the names of the buttons on the language screen and the values stored under
// "language". The loops over that screen use this list, so a new language is checked only once it
// is added here.
const char* const suffixes[] = {"en", "es", "fr", "de", "it", "pt", "ru"};

// The shipped UI texts of a language, by key.
std::map<std::string, std::string> ShippedTexts(const std::string& language)
{
    std::filesystem::path file
        = std::filesystem::path(OUTWIT_SOURCE_ASSETS) / "Localization/Ui" / ("language_" + language + ".json");
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = ReadRecord<LocalizationUiData>(text.str(), file.string());
    // A failed parse is recorded but does not stop the test: the function returns an empty map,
    // and a later at() on it throws.
    EXPECT_TRUE(parsed) << (parsed ? "" : parsed.Error().Describe());
    std::map<std::string, std::string> texts;
    // emplace leaves an existing entry alone, so the first text of a repeated key wins, as it does
    // in the manager's own map.
    if (parsed)
        for (auto& item : parsed.Value().items)
            texts.emplace(item.key, item.value);
    return texts;
}

struct MenuFlowTest : ::testing::Test {
    Harness game;

    // ASSERT_TRUE returns from this helper only; after a failed start the calling test still runs
    // on.
    void StartOn(const std::string& scene) { ASSERT_TRUE(game.Start(scene)) << game.StartFailure(); }
    // A day of the calendar is waiting on every run of these new players: its
    // popup opens in the menu's first frame and is closed unclaimed.
    void CloseDailyReward()
    {
        ASSERT_TRUE(game.Frames(1));
        ASSERT_TRUE(game.Shown("Canvas/DailyRewardPopUp"));
        Tap("Canvas/DailyRewardPopUp/PopUp/CloseButton");
    }
    void Tap(const std::string& path)
    {
        auto outcome = game.Tap(path);
        EXPECT_TRUE(outcome) << outcome.Message();
    }
    std::string Language(const char* suffix) { return "Canvas/LanguageMenu/PopUp/" + std::string(suffix); }
    bool HolderOn(const char* suffix) { return game.At(Language(suffix) + "/Content/Indicator").ActiveSelf(); }
    // ActiveInHierarchy also needs the Indicator and its parents to be active. The mark is
    // expected to be on even after the language screen has closed, so closing a screen must not
    // deactivate its objects.
    bool MarkOn(const char* suffix) { return game.At(Language(suffix) + "/Content/Indicator/Mark").ActiveInHierarchy(); }
};
}

TEST_F(MenuFlowTest, TheFirstPlayAsksForALanguageAndTheChoiceRelabelsTheMenuAtOnce)
{
    StartOn("Main");
    ASSERT_TRUE(LocalizationManager::Instance()->gameStartedFirstTime);
    CloseDailyReward();
    Tap("Canvas/MainMenu/PlayButton");
    EXPECT_TRUE(game.Shown("Canvas/LevelSelectMenu"));
    ASSERT_TRUE(game.Shown("Canvas/LanguageMenu"));
    // Without this button the screen offers no way back until a language is chosen.
    EXPECT_FALSE(game.At("Canvas/LanguageMenu/PopUp/BackButton").ActiveSelf());
    // English is already in use here, yet no button shows an indicator, because the player has not
    // chosen anything.
    for (const char* suffix : suffixes)
        EXPECT_FALSE(HolderOn(suffix)) << suffix;

    Tap(Language("fr"));
    const auto french = ShippedTexts("fr");
    EXPECT_FALSE(game.Shown("Canvas/LanguageMenu"));
    EXPECT_TRUE(game.Shown("Canvas/LevelSelectMenu")) << "the choice closes only the language screen";
    EXPECT_FALSE(LocalizationManager::Instance()->gameStartedFirstTime);
    EXPECT_EQ(game.Settings().GetString("language", ""), "fr");
    EXPECT_TRUE(game.At("Canvas/LanguageMenu/PopUp/BackButton").ActiveSelf());
    for (const char* suffix : suffixes) {
        EXPECT_TRUE(HolderOn(suffix)) << suffix;
        EXPECT_EQ(MarkOn(suffix), std::string(suffix) == "fr") << suffix;
    }
    // The menu's own labels and the LocalizedText ones alike.
    const std::pair<const char*, const char*> labels[] = {
        {"Canvas/MainMenu/PlayButton/Text", "key_play"},
        {"Canvas/LevelSelectMenu/PopUp/PlayLevelButton/Text", "key_play"},
        {"Canvas/OptionsMenu/PopUp/Title", "key_options"},
        {"Canvas/ExitPopUp/PopUp/NoButton/Text", "key_no"},
        {"Canvas/LevelSelectMenu/PopUp/Title", "key_select_level"},
        {"Canvas/CharactersMenu/PopUp/Title", "key_choose_sidekick"},
        {"Canvas/MainMenu/FollowUs/Label", "key_follow_us"},
        {"Canvas/WatchVideoHintPopUp/PopUp/Message", "key_watch_video_hint_text"},
    };
    // at() throws for a key that the shipped file lacks, so a renamed key cannot pass as an empty
    // text.
    for (auto& [path, key] : labels)
        EXPECT_EQ(game.TextOf(path), french.at(key)) << path;

    // Only the first Play of the first run asks.
    Tap("Canvas/LevelSelectMenu/PopUp/CloseButton");
    Tap("Canvas/MainMenu/PlayButton");
    EXPECT_TRUE(game.Shown("Canvas/LevelSelectMenu"));
    EXPECT_FALSE(game.Shown("Canvas/LanguageMenu"));

    // The next run starts in French and never asks.
    game.Quit();
    // The same Harness starts again on what the first run stored. The daily popup was closed
    // unclaimed, so it opens once more.
    StartOn("Main");
    CloseDailyReward();
    EXPECT_FALSE(LocalizationManager::Instance()->gameStartedFirstTime);
    EXPECT_EQ(game.TextOf("Canvas/MainMenu/PlayButton/Text"), french.at("key_play"));
    EXPECT_TRUE(MarkOn("fr"));
    Tap("Canvas/MainMenu/PlayButton");
    EXPECT_FALSE(game.Shown("Canvas/LanguageMenu"));
}

TEST_F(MenuFlowTest, TheFirstRunScriptGoesFromStartUpIntoTheLevelsAndBackToAConsistentMenu)
{
    StartOn("Splash");
    Script script = Script::FromFile(firstRunScript);
    // front() needs a non-empty list, so the message quotes the first error only if there is one.
    ASSERT_TRUE(script.IsValid()) << (script.Errors().empty() ? "" : script.Errors().front().Describe());
    auto played = game.Play(script);
    ASSERT_TRUE(played) << played.Message();

    // Back on the menu, everything it shows agrees with the shared state.
    GlobalVariables& state = *GlobalVariables::Instance();
    EXPECT_EQ(state.currentLevel, 2);
    EXPECT_EQ(state.lastLevelUnclocked, 2);
    // The label is compared with the state rather than with a literal, so that a mismatch between
    // the two shows even if the expected level changes.
    EXPECT_EQ(game.TextOf("Canvas/LevelSelectMenu/PopUp/CurrentLevel"), std::to_string(state.currentLevel));
    EXPECT_EQ(game.TextOf("Canvas/LevelSelectMenu/PopUp/HintHolder/NotificationBadge/Value"), std::to_string(state.hintAmount));
    EXPECT_EQ(game.At("Canvas/LevelSelectMenu/PopUp/Character").GetComponent<Image>()->picture.Name(),
        "Pictures/Characters/Ella_normal_cut");
    EXPECT_EQ(state.currentCharacterNormalCutted.Name(), "Pictures/Characters/Ella_normal_cut");
    // Child 2 of a character button is its dark overlay; switched off, it marks Ella as the chosen
    // character.
    EXPECT_FALSE(
        game.At("Canvas/CharactersMenu/PopUp/ScrollArea/SelectCharactersContainer/CharactersContainer/CharacterButtonElla")
            .Child(2)
            ->ActiveSelf());
    EXPECT_FALSE(game.Shown("Canvas/LevelSelectMenu")) << "a fresh menu opens on its main screen";
    EXPECT_FALSE(game.Shown("Canvas/LanguageMenu"));
}
