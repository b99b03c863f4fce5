// The main menu as the player meets it: the real "Main" scene on a real
// profile folder, driven by taps and the back key, with fixture language
// files where the relabelling's first-match rules are the point.
#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <variant>

#include "CaseName.h"
#include "app/Harness.h"
#include "core/AudioManager.h"
#include "core/GlobalVariables.h"
#include "core/LocalizationManager.h"
#include "engine/FileSettings.h"
#include "engine/LocalAds.h"
#include "menu/MainMenuLabels.h"
#include "menu/MenuManager.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/PanelGroup.h"
#include "platform/Scenes.h"
#include "platform/TextLabel.h"

namespace {
// Runs the real menu scene on a temporary profile folder and checks what a player sees after taps,
// back presses and restarts. A test fills the fixture's stored map, Start() writes it into the
// profile's settings file and launches the scene, and the checks read objects by path, the shared
// GlobalVariables and the trace log. Changes to the map count only at the next Start() or
// Launch(); Restart() skips the seeding, so what the last session saved is kept. Where match order
// matters, fixture languages replace the loaded texts.
const std::filesystem::path menuData = OUTWIT_TEST_DATA "/menu";
// Ends with a slash because CharacterButton() appends the object's name directly.
constexpr const char* characterButtons = "Canvas/CharactersMenu/PopUp/ScrollArea/SelectCharactersContainer/CharactersContainer/";
constexpr const char* recordAudio = "android.permission.RECORD_AUDIO";
// The order is that of the menu's characterBlackOverlays list, which the first test compares index
// by index, so the two must change together.
const char* const characterNames[] = {"Zeke", "Zoe", "Ali", "Ella", "Mei", "Otto", "Pedro", "Pepe", "Zora"};

using Stored = std::variant<int, std::string>;

// The UI records of a fixture language, as LocalizationManager holds them.
LocalizationUiData FixtureLanguage(const std::string& name)
{
    std::filesystem::path file = menuData / "Localization/Ui" / ("language_" + name + ".json");
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = ReadRecord<LocalizationUiData>(text.str(), file.string());
    EXPECT_TRUE(parsed) << (parsed ? "" : parsed.Error().Describe());
    // A failed parse has already been recorded above; returning empty data avoids reading a value
    // that is not there.
    return parsed ? parsed.Value() : LocalizationUiData{};
}

struct MenuTest : ::testing::Test {
    // Declared before the harness, which takes its path, and therefore destroyed after it: the
    // folder outlasts the game that writes to it.
    TemporaryFolder profile{"outwit-menu"};
    Harness game{HarnessOptions{.profile = profile.Path()}};
    // A returning player unless a test says otherwise, so that Play does not
    // put the first-run language screen over the selector, and one who has
    // claimed today's daily reward, so that its calendar stays closed.
    std::map<std::string, Stored> stored{{"language", std::string("en")}, {"DailyRewardLastClaimedDay", 1},
        {"DailyRewardLastClaimTime", std::to_string(std::time(nullptr))}};

    // A test may call this again after changing the map. References from the earlier call belong
    // to the earlier session and must not be used any more.
    MenuManager& Start()
    {
        Launch("Main");
        return Menu();
    }
    // Seeds the profile and starts the app on a scene.
    void Launch(const std::string& scene)
    {
        DataErrors report;
        auto file = FileSettings::Open(profile.Path() / FileSettings::fileName, &report);
        // Only the keys in the map are written; anything else in the profile's file is not touched
        // here.
        for (auto& [key, value] : stored) {
            // get_if gives null when the variant holds a string, which selects the other branch.
            if (auto* number = std::get_if<int>(&value))
                file->SetInt(key, *number);
            else
                file->SetString(key, std::get<std::string>(value));
        }
        // Lets go of the settings object before the game opens the same file, so that two of them
        // do not hold it at once.
        file.reset();
        EXPECT_TRUE(game.Start(scene)) << game.StartFailure();
    }

    // A new session on the same profile, as when the player starts the app again.
    MenuManager& Restart()
    {
        // No seeding here: it would put the map's values, such as the language "en", back over
        // what the previous session saved.
        EXPECT_TRUE(game.Start("Main")) << game.StartFailure();
        return Menu();
    }
    MenuManager& Menu()
    {
        SceneObject* canvas = game.Find("Canvas");
        MenuManager* menu = canvas ? canvas->GetComponent<MenuManager>() : nullptr;
        // Throwing ends the test with a clear message, where a null menu would be dereferenced by
        // the caller.
        if (!menu)
            throw std::runtime_error("no MenuManager on \"Canvas\"");
        return *menu;
    }

    // Looked up on each call, so that no test keeps a reference across a restart. It needs a
    // started game, since the pointer is not checked.
    GlobalVariables& State() { return *GlobalVariables::Instance(); }

    bool Interactable(const std::string& path) { return game.At(path).GetComponent<Button>()->interactable; }
    // Asks whether the Image component is enabled, not whether its object is active. The black
    // overlay and the option icons are read this way, while the character overlays are read
    // through ActiveSelf().
    bool ImageOn(const std::string& path) { return game.At(path).GetComponent<Image>()->IsEnabled(); }
    bool OverlayOn() { return ImageOn("Canvas/MainMenu/BlackOverlay"); }
    std::string PictureOf(const std::string& path) { return game.At(path).GetComponent<Image>()->picture.Name(); }

    // A refused tap is recorded with the harness's reason and the test goes on, so later failures
    // may only be consequences of the first.
    void Tap(const std::string& path)
    {
        auto outcome = game.Tap(path);
        EXPECT_TRUE(outcome) << outcome.Message();
    }
    void Frames(int count)
    {
        auto outcome = game.Frames(count);
        EXPECT_TRUE(outcome) << outcome.Message();
    }
    // Keeps the order of the trace, so a test can compare the complete list, and an extra entry
    // fails just as a missing one does.
    std::vector<std::string> TraceTexts(const std::string& kind)
    {
        std::vector<std::string> texts;
        for (auto& record : game.TraceLog().Records())
            if (record.kind == kind)
                texts.push_back(record.text);
        return texts;
    }
    std::vector<std::string> Errors() { return TraceTexts("error"); }
    void Relabel(MenuManager& menu, const std::string& language)
    {
        // Replaces only the list of UI records, not the stored language or the manager's key map.
        // The assignment alone changes no label, so the menu has to be told to relabel.
        LocalizationManager::Instance()->loadedUiData = FixtureLanguage(language);
        menu.SetMainMenuText();
    }
};

// The parentheses build a std::string first; the prefix is a char pointer, and adding it to a
// literal would not compile.
std::string CharacterButton(const std::string& name) { return characterButtons + ("CharacterButton" + name); }
}

// --- the scene serves the controller -----------------------------------

TEST_F(MenuTest, TheSceneHoldsEveryPathTheMenuBindsAndRunsWithoutErrors)
{
    MenuManager& menu = Start();
    // A few frames let errors that arise only while the scene runs reach the trace as well.
    Frames(3);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    // Stops the test on a wrong size, because the loop below indexes seven entries without a
    // check.
    ASSERT_EQ(menu.languageButtons.size(), 7u);
    const char* suffixes[] = {"en", "es", "fr", "de", "it", "pt", "ru"};
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(menu.languageButtons[i]->Name(), suffixes[i]);
    EXPECT_EQ(menu.dailyRewardDays.size(), 7u);
    EXPECT_EQ(menu.languageMenu, &game.At("Canvas/LanguageMenu"));
    // The two overlay mechanisms agree: the list holds each button's child 2.
    ASSERT_EQ(menu.characterBlackOverlays.size(), 9u);
    // Compares addresses: entry i must be the very object that is child 2 of button i, not merely
    // one like it.
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_EQ(menu.characterBlackOverlays[i], game.At(CharacterButton(characterNames[i])).Child(2)) << characterNames[i];
    for (PanelGroup* popup :
        {menu.exitPopUp, menu.watchVideoHintPopUp, menu.watchVideoLifePopUp, menu.lifeMaximumPopUp, menu.lifeWarningPopUp})
        EXPECT_FALSE(popup->IsShown()) << popup->Object().Name() << " starts hidden";
    EXPECT_FALSE(OverlayOn());
}

// --- relabelling -------------------------------------------------------

TEST_F(MenuTest, EveryRowOfTheRelabellingReachesItsLabel)
{
    MenuManager& menu = Start();
    Relabel(menu, "marked");
    std::vector<MainMenuLabel> labels = MainMenuLabels(menu);
    // 28 rows; the daily dialog's three run once for each of its seven day cells.
    EXPECT_EQ(MainMenuRows().size(), 28u);
    // 28 rows less the three of the daily dialog leave 25 single labels; 3 rows times 7 cells add
    // 21, which makes 46.
    EXPECT_EQ(labels.size(), 25u + 3 * 7);
    for (const MainMenuLabel& each : labels) {
        SCOPED_TRACE(each.row->key);
        ASSERT_NE(each.label, nullptr);
        // The "marked" fixture is expected to give each of these keys its own name in brackets, so
        // a row that matched the wrong record shows which one it took.
        EXPECT_EQ(each.label->text, std::string("[") + each.row->key + "]");
    }
    // A few rows where the scene puts them, by path and child index.
    EXPECT_EQ(game.TextOf("Canvas/MainMenu/CharactersButton/Text"), "[key_sidekick]");
    // The indices are followed downwards: {1, 0} means child 1 of PopUp, then child 0 of that one.
    EXPECT_EQ(game.TextOf("Canvas/LifeMaximumPopUp/PopUp", {1, 0}), "[key_ok]");
    EXPECT_EQ(game.TextOf("Canvas/ExitPopUp/PopUp", {2, 0}), "[key_no]");
    EXPECT_EQ(game.TextOf("Canvas/DailyRewardPopUp/PopUp", {0, 4, 0}), "[key_day]");
    EXPECT_EQ(game.TextOf("Canvas/LevelSelectMenu/PopUp/NewLevelsSoon", {0}), "[key_new_levels_coming_soon]");
}

namespace {
// The language is one of the menu fixtures. The label is reached from path by following children,
// one index for each level.
struct OrderingCase {
    const char* name;
    const char* language;
    const char* path;
    std::vector<std::size_t> children;
    const char* expected;
};
// GoogleTest finds PrintTo through the namespace of its argument, so it has to stay in the same
// namespace as the case type. Without it, a failure would show the case as raw bytes.
void PrintTo(const OrderingCase& c, std::ostream* out) { *out << c.language << " -> " << c.path; }

class RelabelOrderingTest
    : public MenuTest
    , public ::testing::WithParamInterface<OrderingCase> { };
}

TEST_P(RelabelOrderingTest, TheFirstRecordThatMatchesWins)
{
    MenuManager& menu = Start();
    // Relabels a menu that has already come up in English, so a row without a match goes on
    // showing the text it had before.
    Relabel(menu, GetParam().language);
    EXPECT_EQ(game.TextOf(GetParam().path, GetParam().children), GetParam().expected);
}

// The no-lives key contains "key_no", so standing first it names the exit
// popup's no button; the new-levels row compares keys for equality, so a
// longer key alone leaves the scene's own text.
INSTANTIATE_TEST_SUITE_P(Orderings, RelabelOrderingTest,
    ::testing::Values(OrderingCase{"OutOfBrainsBeforeNo", "nobrain_before_no", "Canvas/ExitPopUp/PopUp", {2, 0}, "Out of brains"},
        OrderingCase{"NoBeforeOutOfBrains", "no_before_nobrain", "Canvas/ExitPopUp/PopUp", {2, 0}, "No"},
        OrderingCase{
            "NoBeforeOutOfBrainsInTheLifeWarning", "no_before_nobrain", "Canvas/LifeWarningPopUp/PopUp", {0}, "Out of brains"},
        OrderingCase{"SoonAsASuffix", "soonsuffix", "Canvas/LevelSelectMenu/PopUp/NewLevelsSoon", {0}, "New levels coming soon!"},
        OrderingCase{"SoonInBothOrders", "soonboth", "Canvas/LevelSelectMenu/PopUp/NewLevelsSoon", {0}, "Exactly soon"}),
    CaseName());

// --- level selector ------------------------------------------------------

namespace {
// The taps name arrow objects and are pressed in order; next and previous say whether each arrow
// can still be pressed afterwards.
struct ArrowCase {
    const char* name;
    int lastUnlocked;
    std::vector<const char*> taps;
    int level;
    bool next;
    bool previous;
};
void PrintTo(const ArrowCase& c, std::ostream* out)
{
    *out << "last " << c.lastUnlocked << ", taps:";
    for (const char* tap : c.taps)
        *out << " " << tap;
}

class SelectorArrowTest
    : public MenuTest
    , public ::testing::WithParamInterface<ArrowCase> { };
}

TEST_P(SelectorArrowTest, TheArrowsKeepTheLevelBetweenOneAndTheLastUnlocked)
{
    // The key has to match the stored name letter for letter, and so does the member
    // lastLevelUnclocked elsewhere.
    stored["LastLevelUnclocked"] = GetParam().lastUnlocked;
    Start();
    Tap("Canvas/MainMenu/PlayButton");
    ASSERT_TRUE(game.Shown("Canvas/LevelSelectMenu"));
    // Some cases press an arrow that is not interactable. Such a tap must count as delivered, or
    // Tap() would report it, and still leave the level alone.
    for (const char* arrow : GetParam().taps)
        Tap(std::string("Canvas/LevelSelectMenu/PopUp/") + arrow);
    EXPECT_EQ(State().currentLevel, GetParam().level);
    EXPECT_EQ(game.TextOf("Canvas/LevelSelectMenu/PopUp/CurrentLevel"), std::to_string(GetParam().level));
    EXPECT_EQ(Interactable("Canvas/LevelSelectMenu/PopUp/NextButton"), GetParam().next);
    EXPECT_EQ(Interactable("Canvas/LevelSelectMenu/PopUp/PreviousButton"), GetParam().previous);
}

// With no taps the selector stands at the last unlocked level. TwoLevelsPastBothEnds goes 2, 1, 1,
// 2, 2: the second press in each direction changes nothing, and the end state has only the
// previous arrow available.
INSTANTIATE_TEST_SUITE_P(Bounds, SelectorArrowTest,
    ::testing::Values(ArrowCase{"OneLevelNoTaps", 1, {}, 1, false, false},
        ArrowCase{"OneLevelBothArrows", 1, {"NextButton", "PreviousButton"}, 1, false, false},
        ArrowCase{"TwoLevelsNoTaps", 2, {}, 2, false, true}, ArrowCase{"TwoLevelsBack", 2, {"PreviousButton"}, 1, true, false},
        ArrowCase{"TwoLevelsBackAndOn", 2, {"PreviousButton", "NextButton"}, 2, false, true},
        ArrowCase{"TwoLevelsPastBothEnds", 2, {"PreviousButton", "PreviousButton", "NextButton", "NextButton"}, 2, false, true},
        ArrowCase{"ThreeLevelsBack", 3, {"PreviousButton"}, 2, true, true}),
    CaseName());

TEST_F(MenuTest, TheSelectorReachesEveryShippedLevel)
{
    Start();
    // The first start serves only to learn how many levels there are; the second one opens with
    // the last of them unlocked.
    const int last = State().numerOfLevels;
    stored["LastLevelUnclocked"] = last;
    Start();
    Tap("Canvas/MainMenu/PlayButton");
    // The pass at level 1 presses Previous once more, which must not move the selector. The next
    // loop then needs exactly last - 1 presses to return to the last level.
    for (int level = last; level >= 1; --level) {
        EXPECT_EQ(game.TextOf("Canvas/LevelSelectMenu/PopUp/CurrentLevel"), std::to_string(level));
        Tap("Canvas/LevelSelectMenu/PopUp/PreviousButton");
    }
    for (int level = 1; level < last; ++level)
        Tap("Canvas/LevelSelectMenu/PopUp/NextButton");
    EXPECT_TRUE(game.At("Canvas/LevelSelectMenu/PopUp/NewLevelsSoon").ActiveInHierarchy()) << "the last level is the newest";
    Tap("Canvas/LevelSelectMenu/PopUp/PlayLevelButton");
    Frames(2);
    EXPECT_EQ(game.GetWorld().ActiveSceneName(), "Level" + std::to_string(last));
}

TEST_F(MenuTest, TheNewLevelsNoticeShowsOnlyAtTheLastExistingLevel)
{
    stored["LastLevelUnclocked"] = 2;
    MenuManager& menu = Start();
    const std::string notice = "Canvas/LevelSelectMenu/PopUp/NewLevelsSoon";
    // The count is changed directly in the shared state, which the menu does not notice by itself,
    // so the text update is called by hand. Further down, the arrows have to bring it about.
    State().numerOfLevels = 3;
    menu.UpdateCurrentLevelText();
    EXPECT_FALSE(game.At(notice).ActiveSelf()) << "level 2 of 3";
    State().numerOfLevels = 2;
    menu.UpdateCurrentLevelText();
    EXPECT_TRUE(game.At(notice).ActiveSelf()) << "level 2 of 2";
    Tap("Canvas/MainMenu/PlayButton");
    Tap("Canvas/LevelSelectMenu/PopUp/PreviousButton");
    EXPECT_FALSE(game.At(notice).ActiveSelf()) << "level 1 of 2";
    Tap("Canvas/LevelSelectMenu/PopUp/NextButton");
    EXPECT_TRUE(game.At(notice).ActiveInHierarchy()) << "level 2 of 2, on screen";
}

namespace {
// The scene is the one active after Play was pressed; "Main" means that the press was refused.
struct PlayCase {
    const char* name;
    int lives;
    const char* scene;
};
void PrintTo(const PlayCase& c, std::ostream* out) { *out << c.lives << " lives"; }

class PlayLevelTest
    : public MenuTest
    , public ::testing::WithParamInterface<PlayCase> { };
}

TEST_P(PlayLevelTest, PlayStartsTheShownLevelOnlyWithLivesLeft)
{
    // With two levels unlocked the selector opens at level 2, which is why the case with a life
    // expects "Level2".
    stored["LastLevelUnclocked"] = 2;
    stored["LivesAmount"] = GetParam().lives;
    Start();
    Tap("Canvas/MainMenu/PlayButton");
    Tap("Canvas/LevelSelectMenu/PopUp/PlayLevelButton");
    Frames(2);
    EXPECT_EQ(game.GetWorld().ActiveSceneName(), GetParam().scene);
    if (GetParam().lives <= 0) {
        EXPECT_TRUE(game.Shown("Canvas/LifeWarningPopUp"));
        // A start on "Main" is traced as "Splash" and then "Main". A third entry would mean that a
        // level was entered, even if the menu had come back since.
        EXPECT_EQ(TraceTexts("scene"), (std::vector<std::string>{"Splash", "Main"}));
        Tap("Canvas/LifeWarningPopUp/PopUp/OkButton");
        EXPECT_FALSE(game.Shown("Canvas/LifeWarningPopUp"));
        EXPECT_TRUE(game.Shown("Canvas/LevelSelectMenu")) << "the notice closes alone";
    }
}

TEST_F(MenuTest, StoredProgressOutsideTheLevelsPlaysTheNearestLevelAndStaysStoredAsItIs)
{
    for (int storedLevel : {0, -5, 999}) {
        SCOPED_TRACE(storedLevel);
        stored["LastLevelUnclocked"] = storedLevel;
        Start();
        // 0 and -5 are raised to level 1, and 999 is lowered to the number of levels.
        const int expected = storedLevel < 1 ? 1 : State().numerOfLevels;
        Tap("Canvas/MainMenu/PlayButton");
        EXPECT_EQ(game.TextOf("Canvas/LevelSelectMenu/PopUp/CurrentLevel"), std::to_string(expected));
        // The nearest playable level also counts as the last unlocked one, so there is nothing to
        // move on to in any of the three cases.
        EXPECT_FALSE(Interactable("Canvas/LevelSelectMenu/PopUp/NextButton"));
        Tap("Canvas/LevelSelectMenu/PopUp/PlayLevelButton");
        Frames(2);
        EXPECT_EQ(game.GetWorld().ActiveSceneName(), "Level" + std::to_string(expected));
        // The session ends before the file is read, so the check sees what the game leaves behind.
        // The stored number must still be the odd one, not the level that was played.
        game.Quit();
        DataErrors report;
        EXPECT_EQ(
            FileSettings::Open(profile.Path() / FileSettings::fileName, &report)->GetInt("LastLevelUnclocked", 0), storedLevel);
    }
}

// The negative row shows that the menu refuses anything below one life, not just a count equal to
// zero.
INSTANTIATE_TEST_SUITE_P(Lives, PlayLevelTest,
    ::testing::Values(PlayCase{"NoLives", 0, "Main"}, PlayCase{"NegativeLives", -2, "Main"}, PlayCase{"OneLife", 1, "Level2"}),
    CaseName());

// --- characters ---------------------------------------------------------

TEST_F(MenuTest, EachCharacterButtonChoosesItsCharacterAndUndarkensOnlyItself)
{
    Start();
    Tap("Canvas/MainMenu/CharactersButton");
    ASSERT_TRUE(game.Shown("Canvas/CharactersMenu"));
    // The choices follow one another in a single session, so each pass also proves that the button
    // chosen before has been darkened again.
    for (std::size_t chosen = 0; chosen < 9; ++chosen) {
        std::string name = characterNames[chosen];
        SCOPED_TRACE(name);
        Tap(CharacterButton(name));
        EXPECT_EQ(game.Settings().GetString("Character", ""), name);
        for (std::size_t other = 0; other < 9; ++other)
            EXPECT_EQ(game.At(CharacterButton(characterNames[other])).Child(2)->ActiveSelf(), other != chosen)
                << characterNames[other];
        // The selector shows the cut picture, while the happy and normal ones are kept in the
        // shared state; all three must change with one press.
        EXPECT_EQ(PictureOf("Canvas/LevelSelectMenu/PopUp/Character"), "Pictures/Characters/" + name + "_normal_cut");
        EXPECT_EQ(State().currentCharacterHappy.Name(), "Pictures/Characters/" + name + "_happy");
        EXPECT_EQ(State().currentCharacterNormal.Name(), "Pictures/Characters/" + name + "_normal");
    }
}

TEST_F(MenuTest, ANameOutsideTheTableIsStoredAndChangesNoPicture)
{
    MenuManager& menu = Start();
    Tap("Canvas/MainMenu/CharactersButton");
    // Choosing Mei first gives a known picture, so that "kept" can be told from "never set".
    Tap(CharacterButton("Mei"));
    // Names are compared with regard to case: "mei" matches no character, yet it is stored as
    // given.
    menu.ButtonSetCharacter("mei");
    EXPECT_EQ(game.Settings().GetString("Character", ""), "mei");
    EXPECT_EQ(State().currentCharacterNormalCutted.Name(), "Pictures/Characters/Mei_normal_cut");
    EXPECT_EQ(PictureOf("Canvas/LevelSelectMenu/PopUp/Character"), "Pictures/Characters/Mei_normal_cut");
}

namespace {
struct StoredCharacterCase {
    const char* name;
    const char* stored;
    const char* clearedButton;  // nullptr: every overlay stays dark
    const char* selectorPicture;
};
void PrintTo(const StoredCharacterCase& c, std::ostream* out) { *out << "stored \"" << c.stored << "\""; }

class StoredCharacterMenuTest
    : public MenuTest
    , public ::testing::WithParamInterface<StoredCharacterCase> { };
}

TEST_P(StoredCharacterMenuTest, TheMenuOpensWithTheStoredCharacterUndarkened)
{
    stored["Character"] = std::string(GetParam().stored);
    Start();
    for (const char* name : characterNames) {
        // The null check comes first because a std::string must not be built from a null pointer.
        bool cleared = GetParam().clearedButton && std::string(GetParam().clearedButton) == name;
        EXPECT_EQ(game.At(CharacterButton(name)).Child(2)->ActiveSelf(), !cleared) << name;
    }
    Image* selector = game.At("Canvas/LevelSelectMenu/PopUp/Character").GetComponent<Image>();
    // The name is asked only of a picture that is set. "(none)" stands for an empty selector, as
    // with the stored name "zoe", which matches no character.
    EXPECT_EQ(selector->picture.IsSet() ? selector->picture.Name() : std::string("(none)"), GetParam().selectorPicture);
}

// Zoe's pictures are chosen, but the menu's table sends "Zoe" to Zeke's button.
INSTANTIATE_TEST_SUITE_P(Names, StoredCharacterMenuTest,
    ::testing::Values(StoredCharacterCase{"Zeke", "Zeke", "Zeke", "Pictures/Characters/Zeke_normal_cut"},
        StoredCharacterCase{"Zoe", "Zoe", "Zeke", "Pictures/Characters/Zoe_normal_cut"},
        StoredCharacterCase{"Zora", "Zora", "Zora", "Pictures/Characters/Zora_normal_cut"},
        StoredCharacterCase{"Ali", "Ali", "Ali", "Pictures/Characters/Ali_normal_cut"},
        StoredCharacterCase{"LowerCaseZoe", "zoe", nullptr, "(none)"}),
    CaseName());

// --- popups, back key, lives -------------------------------------------

namespace {
// The screen that lies under the exit popup when the back key is pressed.
enum class BackOver { MainScreen, LevelSelector };
// Knows two values only; a third screen would be called LevelSelector here until it gets a name of
// its own.
const char* NameOf(BackOver over) { return over == BackOver::MainScreen ? "MainScreen" : "LevelSelector"; }

class BackKeyTest
    : public MenuTest
    , public ::testing::WithParamInterface<BackOver> {
protected:
    bool OverSelector() const { return GetParam() == BackOver::LevelSelector; }
};
}

TEST_P(BackKeyTest, ThreeBackPressesShowOneExitPopupAndLeaveTheOverlay)
{
    Start();
    if (OverSelector())
        Tap("Canvas/MainMenu/PlayButton");
    // Remembered before the back presses: the overlay is off on the main screen and on behind the
    // level selector, and the popup must not change it either way.
    bool overlay = OverlayOn();
    EXPECT_EQ(overlay, OverSelector());
    // The second and third presses arrive while the popup is showing. They must not close it, open
    // another one or quit the game.
    for (int i = 0; i < 3; ++i) {
        auto outcome = game.Back();
        EXPECT_TRUE(outcome) << outcome.Message();
    }
    EXPECT_TRUE(game.Shown("Canvas/ExitPopUp"));
    EXPECT_EQ(OverlayOn(), overlay);
    EXPECT_FALSE(game.GetWorld().QuitRequested());
    // A single No has to be enough to get back to the screen below, however many times back was
    // pressed.
    Tap("Canvas/ExitPopUp/PopUp/NoButton");
    EXPECT_FALSE(game.Shown("Canvas/ExitPopUp"));
    EXPECT_EQ(OverlayOn(), overlay);
    EXPECT_EQ(game.Shown("Canvas/LevelSelectMenu"), OverSelector());
}

INSTANTIATE_TEST_SUITE_P(Screens, BackKeyTest, ::testing::Values(BackOver::MainScreen, BackOver::LevelSelector), CaseName());

TEST_F(MenuTest, YesInTheExitPopupQuitsTheGame)
{
    Start();
    auto outcome = game.Back();
    EXPECT_TRUE(outcome) << outcome.Message();
    Tap("Canvas/ExitPopUp/PopUp/YesButton");
    EXPECT_TRUE(game.GetWorld().QuitRequested());
}

namespace {
// The offset is added to the maximum, so -1 means one life short of it.
struct LifeOfferCase {
    const char* name;
    int livesAboveMaximum;
    const char* shown;
    const char* hidden;
};
void PrintTo(const LifeOfferCase& c, std::ostream* out) { *out << "maximum + " << c.livesAboveMaximum; }

class LifeOfferTest
    : public MenuTest
    , public ::testing::WithParamInterface<LifeOfferCase> { };
}

TEST_P(LifeOfferTest, TheGetLifeButtonOffersAVideoOnlyBelowTheMaximum)
{
    Start();
    // Set after the start, because the maximum is read from the running game rather than written
    // down here.
    State().livesAmount = State().maxLivesAmount + GetParam().livesAboveMaximum;
    Tap("Canvas/MainMenu/TimeRewardTimer/GetLifeButton");
    EXPECT_TRUE(game.Shown(GetParam().shown));
    EXPECT_FALSE(game.Shown(GetParam().hidden));
    // These popups open straight over the main screen without the black overlay, unlike the three
    // screens in the next test.
    EXPECT_FALSE(OverlayOn());
}

INSTANTIATE_TEST_SUITE_P(Lives, LifeOfferTest,
    ::testing::Values(LifeOfferCase{"AtTheMaximum", 0, "Canvas/LifeMaximumPopUp", "Canvas/WatchVideoLifePopUp"},
        LifeOfferCase{"AboveTheMaximum", 3, "Canvas/LifeMaximumPopUp", "Canvas/WatchVideoLifePopUp"},
        LifeOfferCase{"BelowTheMaximum", -1, "Canvas/WatchVideoLifePopUp", "Canvas/LifeMaximumPopUp"}),
    CaseName());

TEST_F(MenuTest, ScreensOpenWithTheOverlayAndCloseWithoutIt)
{
    // Each row holds the button that opens a screen, the screen itself and the button that closes
    // it.
    const char* screens[][3] = {
        {"Canvas/MainMenu/PlayButton", "Canvas/LevelSelectMenu", "Canvas/LevelSelectMenu/PopUp/CloseButton"},
        {"Canvas/MainMenu/CharactersButton", "Canvas/CharactersMenu", "Canvas/CharactersMenu/PopUp/CloseButton"},
        {"Canvas/MainMenu/OptionsButton", "Canvas/OptionsMenu", "Canvas/OptionsMenu/PopUp/CloseButton"},
    };
    Start();
    // The rows share one session, so every screen must leave the main menu ready for the next tap.
    for (auto& [opener, screen, closer] : screens) {
        SCOPED_TRACE(screen);
        Tap(opener);
        EXPECT_TRUE(game.Shown(screen));
        EXPECT_TRUE(OverlayOn());
        Tap(closer);
        EXPECT_FALSE(game.Shown(screen));
        EXPECT_FALSE(OverlayOn());
    }
}

namespace {
struct VideoOfferCase {
    const char* name;
    const char* offer;  // the popup that offers the video
    std::vector<const char*> opening;
    // A pointer to the member that the video pays into, so the same tests can read and set
    // hintAmount or livesAmount.
    int GlobalVariables::*reward;
};
void PrintTo(const VideoOfferCase& c, std::ostream* out) { *out << c.offer; }

class VideoOfferTest
    : public MenuTest
    , public ::testing::WithParamInterface<VideoOfferCase> {
protected:
    // Sets the lives for the hint case as well. ASSERT_TRUE leaves only this helper, so the test
    // goes on even if the offer did not open.
    void OpenOffer()
    {
        // One below the maximum, so that the life offer opens rather than the full notice.
        State().livesAmount = State().maxLivesAmount - 1;
        for (const char* tap : GetParam().opening)
            Tap(tap);
        ASSERT_TRUE(game.Shown(GetParam().offer));
    }
    void Wait(double seconds)
    {
        auto outcome = game.Wait(seconds);
        EXPECT_TRUE(outcome) << outcome.Message();
    }
    // Lets the video play for 5.5 seconds, closes it and runs two more frames; callers read the
    // count and the offer only after that.
    void WatchVideo()
    {
        Tap(std::string(GetParam().offer) + "/PopUp/WatchButton");
        EXPECT_TRUE(game.Shown(GetParam().offer)) << "the offer stays open while the video plays";
        Wait(5.5);
        Tap("AdOverlay/Close");
        Frames(2);
    }
};
}

TEST_P(VideoOfferTest, AVideoAtTheTopOfTheCountsRangeKeepsItThere)
{
    Launch("Splash");
    // The 3.5 and 3.2 seconds of the next test in one wait: through the start-up screen into the
    // menu, until the start advert can be closed.
    Wait(6.7);
    Tap("AdOverlay/Close");
    OpenOffer();
    // Has to come after OpenOffer(), which sets livesAmount itself: set earlier, the life case
    // would lose this value.
    State().*GetParam().reward = INT_MAX;
    WatchVideo();
    // Adding one to INT_MAX would overflow a signed int, which C++ leaves undefined, so the count
    // must stop here.
    EXPECT_EQ(State().*GetParam().reward, INT_MAX);
}

TEST_P(VideoOfferTest, AWatchedVideoPaysOnceAndClosesItsOffer)
{
    // The start-up sequence is what asks the ads manager for its adverts.
    Launch("Splash");
    Wait(3.5);
    ASSERT_EQ(game.GetWorld().ActiveSceneName(), "Main");
    Wait(3.2);
    Tap("AdOverlay/Close");  // the start advert
    OpenOffer();
    // Read after the offer has opened, since opening it changes the lives. In the life case it is
    // the maximum minus one, so the reward ends exactly at the maximum.
    const int before = State().*GetParam().reward;
    WatchVideo();
    EXPECT_EQ(State().*GetParam().reward, before + 1);
    EXPECT_FALSE(game.Shown(GetParam().offer));
    // Checked in both cases: the badge must follow a new hint and must stay correct when a life
    // was paid instead.
    EXPECT_EQ(game.TextOf("Canvas/LevelSelectMenu/PopUp/HintHolder/NotificationBadge/Value"), std::to_string(State().hintAmount));
    EXPECT_FALSE(game.Shown("Canvas/WatchVideoErrorPopUp"));
}

TEST_P(VideoOfferTest, WithoutAVideoTheErrorNoticeOpensOverTheOffer)
{
    Start();
    // Set before the wait, so that video loads tried during it already fail. The cast to a
    // reference throws if the world uses another adverts service.
    dynamic_cast<LocalAdsService&>(game.GetWorld().Ads()).Simulation().failVideoLoads = true;
    Wait(1.5);
    OpenOffer();
    const int before = State().*GetParam().reward;
    Tap(std::string(GetParam().offer) + "/PopUp/WatchButton");
    EXPECT_TRUE(game.Shown("Canvas/WatchVideoErrorPopUp"));
    Tap("Canvas/WatchVideoErrorPopUp/PopUp/OkButton");
    EXPECT_FALSE(game.Shown("Canvas/WatchVideoErrorPopUp"));
    // Closing the notice leads back to the offer, which is still open and has paid nothing; the
    // offer then closes by its own button.
    EXPECT_TRUE(game.Shown(GetParam().offer));
    EXPECT_EQ(State().*GetParam().reward, before);
    Tap(std::string(GetParam().offer) + "/PopUp/CloseButton");
    EXPECT_FALSE(game.Shown(GetParam().offer));
}

INSTANTIATE_TEST_SUITE_P(Offers, VideoOfferTest,
    ::testing::Values(
        VideoOfferCase{"Hint", "Canvas/WatchVideoHintPopUp",
            {"Canvas/MainMenu/PlayButton", "Canvas/LevelSelectMenu/PopUp/HintHolder"}, &GlobalVariables::hintAmount},
        VideoOfferCase{"Life", "Canvas/WatchVideoLifePopUp", {"Canvas/MainMenu/TimeRewardTimer/GetLifeButton"},
            &GlobalVariables::livesAmount}),
    CaseName());

// --- options ------------------------------------------------------------

namespace {
// The flag points to the AudioManager member that the button switches, and storedKey names the
// setting that must carry it into the next session.
struct ToggleCase {
    const char* name;
    const char* button;
    bool AudioManager::*flag;
    const char* storedKey;
};
void PrintTo(const ToggleCase& c, std::ostream* out) { *out << c.button; }

class OptionsToggleTest
    : public MenuTest
    , public ::testing::WithParamInterface<ToggleCase> { };
}

TEST_P(OptionsToggleTest, TwoPressesRestoreTheSettingAndItsIcon)
{
    Start();
    // Valid only until Quit() below; after the restart the test looks at the icons alone.
    AudioManager& audio = *Scenes::FindFirst<AudioManager>();
    const std::string button = std::string("Canvas/OptionsMenu/PopUp/") + GetParam().button;
    const std::string icon = button + "/Text/IconOn";
    Tap("Canvas/MainMenu/OptionsButton");
    ASSERT_TRUE(audio.*GetParam().flag);
    EXPECT_TRUE(ImageOn(icon));
    Tap(button);
    EXPECT_FALSE(audio.*GetParam().flag);
    EXPECT_FALSE(ImageOn(icon));
    Tap(button);
    EXPECT_TRUE(audio.*GetParam().flag);
    EXPECT_TRUE(ImageOn(icon));
    // Off once more, then a new start of the app shows it off from the stored setting.
    Tap(button);
    game.Quit();
    // The default of -1 keeps a missing key apart from a stored 0, so the setting must really have
    // been written.
    EXPECT_EQ(game.Settings().GetInt(GetParam().storedKey, -1), 0);
    Restart();
    EXPECT_FALSE(ImageOn(icon));
    // The other two icons must still be on, which shows that the three settings are stored and
    // read separately.
    for (const char* other : {"MusicButton", "SoundButton", "VibrationButton"}) {
        if (std::string(other) != GetParam().button) {
            EXPECT_TRUE(ImageOn(std::string("Canvas/OptionsMenu/PopUp/") + other + "/Text/IconOn")) << other;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Toggles, OptionsToggleTest,
    ::testing::Values(ToggleCase{"Music", "MusicButton", &AudioManager::isMusicOn, "isMusicOn"},
        ToggleCase{"Sound", "SoundButton", &AudioManager::isSoundOn, "isSoundOn"},
        ToggleCase{"Vibration", "VibrationButton", &AudioManager::isVibrationOn, "isVibrationOn"}),
    CaseName());

TEST_F(MenuTest, TheLanguageScreenFromTheOptionsStaysOpenWithOneMark)
{
    Start();
    Tap("Canvas/MainMenu/OptionsButton");
    Tap("Canvas/OptionsMenu/PopUp/Language");
    ASSERT_TRUE(game.Shown("Canvas/LanguageMenu"));
    EXPECT_TRUE(game.At("Canvas/LanguageMenu/PopUp/BackButton").ActiveSelf());
    // Collects the names of the buttons whose mark is visible, so that no mark, a wrong one and
    // two at once all fail the comparison.
    auto marks = [&] {
        std::vector<std::string> marked;
        // Children 3 to 9 of the popup are the seven language buttons. From a button, the indices
        // 0, 0, 1 lead to Content, Indicator and Mark.
        for (std::size_t i = 3; i <= 9; ++i) {
            SceneObject& button = game.Below("Canvas/LanguageMenu/PopUp", {i});
            if (game.Below("Canvas/LanguageMenu/PopUp", {i, 0, 0, 1}).ActiveInHierarchy())
                marked.push_back(button.Name());
        }
        return marked;
    };
    EXPECT_EQ(marks(), std::vector<std::string>{"en"});
    Tap("Canvas/LanguageMenu/PopUp/de");
    // Opened from the options, the screen stays after a choice, whereas on the first run the
    // choice closes it.
    EXPECT_TRUE(game.Shown("Canvas/LanguageMenu"));
    EXPECT_EQ(marks(), std::vector<std::string>{"de"});
    EXPECT_EQ(game.Settings().GetString("language", ""), "de");
    // The options title is relabelled while the language screen still lies over it.
    EXPECT_EQ(game.TextOf("Canvas/OptionsMenu/PopUp/Title"), "Optionen");
    Tap("Canvas/LanguageMenu/PopUp/BackButton");
    EXPECT_FALSE(game.Shown("Canvas/LanguageMenu"));
    EXPECT_TRUE(game.Shown("Canvas/OptionsMenu"));
    // The options screen is still open below, so its overlay must not go away with the language
    // screen.
    EXPECT_TRUE(OverlayOn());
}

// --- outside links -------------------------------------------------------

namespace {
struct AddressCase {
    const char* name;
    // Holds the path of the button that opens the screen, not of the screen itself, because the
    // test taps it.
    const char* screen;  // opened first, or nullptr
    const char* button;
    const char* address;
};
void PrintTo(const AddressCase& c, std::ostream* out) { *out << c.button; }

class AddressTest
    : public MenuTest
    , public ::testing::WithParamInterface<AddressCase> { };
}

TEST_P(AddressTest, EachLinkButtonOpensItsAddress)
{
    Start();
    if (GetParam().screen)
        Tap(GetParam().screen);
    Tap(GetParam().button);
    // Compares the full list, so the press must open exactly one address, with the encoded subject
    // and body matching character for character.
    EXPECT_EQ(TraceTexts("open"), std::vector<std::string>{GetParam().address});
}

INSTANTIATE_TEST_SUITE_P(Links, AddressTest,
    ::testing::Values(
        AddressCase{"ReportAProblem", "Canvas/MainMenu/OptionsButton", "Canvas/OptionsMenu/PopUp/ReportAProblemButton",
            "mailto:support@outwit.example?subject=Problem%20Report&body=Please%20describe%20us%20your%20problem:"},
        AddressCase{"SubmitATrick", "Canvas/MainMenu/OptionsButton", "Canvas/OptionsMenu/PopUp/SubmitTrickButton",
            "mailto:support@outwit.example?subject=Submit%20your%20trick&body=Describe%20your%20trick%20in%20details%20(the%20"
            "solution%20too!),%20and%20sign%20it!"},
        AddressCase{"PrivacyPolicy", "Canvas/MainMenu/OptionsButton", "Canvas/OptionsMenu/PopUp/PrivacyPolicyButton",
            "https://outwit.example/privacy"},
        AddressCase{"MoreApps", nullptr, "Canvas/MainMenu/MoreAppsButton", "https://outwit.example/games"},
        AddressCase{"RateUs", nullptr, "Canvas/MainMenu/RateUsButton",
            "https://store.outwit.example/store/apps/details?id=com.outwit.trickpuzzle"},
        AddressCase{"CommunityPage", nullptr, "Canvas/MainMenu/FollowUs/CommunityPageButton", "https://outwit.example/community"},
        AddressCase{"NewsPage", nullptr, "Canvas/MainMenu/FollowUs/NewsPageButton", "https://outwit.example/news"}),
    CaseName());

TEST_F(MenuTest, EachSocialPageGrantsOneHintOncePerInstallation)
{
    const std::string community = "Canvas/MainMenu/FollowUs/CommunityPageButton";
    const std::string news = "Canvas/MainMenu/FollowUs/NewsPageButton";
    const std::string badge = "Canvas/LevelSelectMenu/PopUp/HintHolder/NotificationBadge/Value";
    Start();
    // Measured rather than assumed, so the test does not depend on how many hints a new profile
    // starts with.
    const int before = State().hintAmount;
    Tap(community);
    EXPECT_EQ(State().hintAmount, before + 1);
    EXPECT_EQ(game.TextOf(badge), std::to_string(before + 1));
    EXPECT_TRUE(game.Settings().HasKey("PlayerVisitedFacebookPage"));
    // Each page has its own key, so a visit to one does not use up the hint of the other.
    EXPECT_FALSE(game.Settings().HasKey("PlayerVisitedInstagramPage"));
    Tap(community);
    EXPECT_EQ(State().hintAmount, before + 1);
    Tap(news);
    EXPECT_EQ(State().hintAmount, before + 2);
    EXPECT_TRUE(game.Settings().HasKey("PlayerVisitedInstagramPage"));
    // Three presses have opened three pages but granted only two hints.
    EXPECT_EQ(TraceTexts("open").size(), 3u) << "the page opens on every press";

    game.Quit();
    // Restart() keeps the profile, so the visits are still remembered and the two presses below
    // grant nothing.
    Restart();
    EXPECT_EQ(State().hintAmount, before + 2);
    Tap(community);
    Tap(news);
    EXPECT_EQ(State().hintAmount, before + 2);
    EXPECT_EQ(game.TextOf(badge), std::to_string(before + 2));
    // The trace counts the new session alone: two presses, two pages.
    EXPECT_EQ(TraceTexts("open").size(), 2u);
}

TEST_F(MenuTest, ASocialHintAtTheTopOfTheRangeKeepsTheCount)
{
    Start();
    State().hintAmount = INT_MAX;
    Tap("Canvas/MainMenu/FollowUs/CommunityPageButton");
    // One more hint would overflow the int, so the count has to stay where it is.
    EXPECT_EQ(State().hintAmount, INT_MAX);
}

// --- microphone permission ------------------------------------------------

// Only a level that listens asks for the microphone; the menu behind the
// start advert has no use for it.
TEST_F(MenuTest, TheMenuNeverAsksForTheMicrophone)
{
    Start();
    Frames(5);
    EXPECT_EQ(TraceTexts("permission"), std::vector<std::string>{});
    // The empty trace shows that nothing was asked; this shows that the permission was not granted
    // by another way either.
    EXPECT_FALSE(game.GetWorld().Device().grantedPermissions.contains(recordAudio));
}
