// What a player sees first, on headless screenshots written to
// build/screenshots for a look: every level's header whole in the longest
// languages, and an answer to every touch, a wrong move and a win.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/window/FontMetrics.h"
#include "app/Harness.h"
#include "app/window/Screenshot.h"
#include "app/TextFit.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/PanelGroup.h"
#include "platform/TextLabel.h"
#include "CaseName.h"
#include "ScreenPixels.h"

namespace fs = std::filesystem;

namespace {
const fs::path shots = fs::path(OUTWIT_BINARY_DIR) / "screenshots";
const fs::path assets = OUTWIT_SOURCE_ASSETS;
// Height in pixels of the strip cut from the top of each level's screen, and so the distance
// between two levels in the saved picture.
constexpr int headerRows = 180;

// A profile that has chosen a language.
void ChooseLanguage(const fs::path& profile, const std::string& language)
{
    // Replaces the whole settings file, so it has to run before the harness starts on this
    // profile. The stream closes at the end of the statement.
    std::ofstream(profile / "settings.json") << nlohmann::json{{"language", language}}.dump();
}

std::string UiText(const std::string& language, const std::string& key)
{
    // Reads the shipped texts straight from the source assets, so the expected label does not come
    // from the game under test. The first item with the key wins; a key that is not there gives an
    // empty string, which the caller has to check.
    std::ifstream in(assets / "Localization" / "Ui" / ("language_" + language + ".json"));
    auto ui = nlohmann::json::parse(in);
    for (auto& item : ui["items"])
        if (item["key"] == key)
            return item["value"];
    return {};
}

int ShippedLevels()
{
    int levels = 0;
    // Counts up from Level1 and stops at the first number with no scene file: with levels 1, 2 and
    // 4 the result is 2.
    while (fs::exists(assets / "Scenes" / ("Level" + std::to_string(levels + 1) + ".json")))
        ++levels;
    return levels;
}

std::vector<std::string> Words(const std::string& text)
{
    // Splits at any run of white space, spaces and line breaks alike, so a text and its wrapped
    // lines give the same list as long as no word was cut.
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The language code, used both as the value in the player's settings and in the name of the file
// with the texts.
struct Language {
    const char* name;
};
class LevelHeaderScreen : public ::testing::TestWithParam<Language> { };
}

// Goes through all levels in one run of the game, lays out each skip label with real font
// measurements, and copies each header into one tall picture per language.
TEST_P(LevelHeaderScreen, EveryLevelsHeaderShowsTheSkipLabelWholeOnOneOrTwoLines)
{
    const std::string language = GetParam().name;
    const std::string skip = UiText(language, "key_skip");
    // An empty label would fit on any button and make the checks below pass without meaning.
    ASSERT_FALSE(skip.empty());
    int levels = ShippedLevels();
    ASSERT_GT(levels, 0);
    FontMetrics font;
    ASSERT_TRUE(font.HasFont()) << "the DejaVu font is needed for this test";

    // One surface for all levels, 180 rows each: ten levels would need 1080 x 1800 pixels.
    SurfacePointer strip(SDL_CreateRGBSurfaceWithFormat(0, 1080, headerRows * levels, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(strip);
    TemporaryFolder profile("outwit-header");
    ChooseLanguage(profile.Path(), language);
    HarnessOptions options;
    options.profile = profile.Path();
    Harness harness(options);
    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE("Level" + std::to_string(level));
        ASSERT_TRUE(harness.Start("Level" + std::to_string(level))) << harness.StartFailure();
        ASSERT_TRUE(harness.Frames(2));
        SceneObject& label = harness.At("CanvasMenu/HeaderMenu/SkipButton/Text");
        auto& text = harness.On<TextLabel>("CanvasMenu/HeaderMenu/SkipButton/Text");
        EXPECT_EQ(text.text, skip);
        // Lays the text out again from the label's own box, font sizes and weight, so a change to
        // the scene or to the translation shows up here without comparing pixels.
        TextLayout layout = FitText({text.text, label.Size(), text.fontSize, text.minFontSize, text.bold}, font);
        EXPECT_TRUE(layout.fits);
        EXPECT_LE(layout.lines.size(), 2u);
        // Whole words only: the lines hold the words, in order, none cut.
        std::vector<std::string> shownWords;
        for (auto& line : layout.lines)
            for (auto& word : Words(line))
                shownWords.push_back(word);
        // Compares words rather than the joined text, because where the lines break is free; a
        // word split over two lines would appear as two entries and fail.
        EXPECT_EQ(shownWords, Words(skip));

        std::string error;
        auto screen = RenderScreen(harness.GetWorld(), &error);
        ASSERT_TRUE(screen) << error;
        SDL_Rect from{0, 0, 1080, headerRows};
        // Levels count from 1 and rows from 0: level 1 lands at row 0, level 3 at row 360.
        SDL_Rect to{0, headerRows * (level - 1), 1080, headerRows};
        SDL_BlitSurface(screen.get(), &from, strip.get(), &to);
    }
    // Reached only when no ASSERT stopped the loop, so a level that fails to start leaves no new
    // picture for this language.
    fs::create_directories(shots);
    IMG_SavePNG(strip.get(), (shots / ("headers_" + language + ".png")).c_str());
}

INSTANTIATE_TEST_SUITE_P(LongestLanguages, LevelHeaderScreen, ::testing::Values(Language{"de"}, Language{"ru"}), CaseName());

// Compares screens before, during and after a touch, and only inside the button's own area, so
// changes elsewhere on the screen do not count.
TEST(TouchScreens, AHeldButtonLooksPressedADisabledOneFadedAndNeverPressed)
{
    // A returning player: no first-run language choice in front of the menu.
    TemporaryFolder profile("outwit-touch");
    ChooseLanguage(profile.Path(), "en");
    HarnessOptions options;
    options.profile = profile.Path();
    Harness harness(options);
    OpenMenu(harness);
    SceneObject& play = harness.At("Canvas/MainMenu/PlayButton");
    auto untouched = Shoot(harness, "button_untouched");
    ASSERT_TRUE(harness.Do(R"({"press": "Canvas/MainMenu/PlayButton"})"));
    // A press without a release keeps the button held; the frame lets the game react before the
    // picture is taken.
    ASSERT_TRUE(harness.Frames(1));
    auto held = Shoot(harness, "button_pressed");
    ASSERT_TRUE(untouched && held);
    EXPECT_GT(DifferingPixels(untouched.get(), held.get(), AreaOf(play)), 1000);
    // Let go elsewhere (no click), it looks as before; let go on it, it opens the level select.
    ASSERT_TRUE(harness.Do(R"({"release": [540, 60]})"));
    ASSERT_TRUE(harness.Frames(1));
    auto released = RenderScreen(harness.GetWorld(), nullptr);
    // Exactly zero: any trace of the pressed look left after the release fails.
    EXPECT_EQ(DifferingPixels(untouched.get(), released.get(), AreaOf(play)), 0);
    ASSERT_TRUE(harness.Tap("Canvas/MainMenu/PlayButton"));
    ASSERT_TRUE(harness.Frames(1));
    ASSERT_TRUE(harness.Shown("Canvas/LevelSelectMenu"));

    // On level 1 there is no previous level: the arrow is faded and a press changes nothing.
    SceneObject& previous = harness.At("Canvas/LevelSelectMenu/PopUp/PreviousButton");
    auto& arrow = harness.On<Button>("Canvas/LevelSelectMenu/PopUp/PreviousButton");
    // The rest of the test only has meaning for a button that is off, so it stops here otherwise.
    ASSERT_FALSE(arrow.interactable);
    // The comparison below allows no differing pixel at all, so the freshly opened level select
    // must have come to rest before the first of the two pictures.
    ASSERT_TRUE(harness.Wait(1));
    auto disabled = Shoot(harness, "button_disabled");
    ASSERT_TRUE(harness.Do(R"({"press": "Canvas/LevelSelectMenu/PopUp/PreviousButton"})"));
    ASSERT_TRUE(harness.Frames(1));
    auto disabledHeld = Shoot(harness, "button_disabled_pressed");
    ASSERT_TRUE(disabled && disabledHeld);
    EXPECT_EQ(DifferingPixels(disabled.get(), disabledHeld.get(), AreaOf(previous)), 0);
    ASSERT_TRUE(harness.Do(R"({"release": true})"));
    // Switched on directly, and drawn without running a frame, so the flag is the one thing that
    // differs from the disabled picture. This shows that the fading comes from it.
    arrow.interactable = true;
    auto enabled = RenderScreen(harness.GetWorld(), nullptr);
    EXPECT_GT(DifferingPixels(disabled.get(), enabled.get(), AreaOf(previous)), 100);
}

namespace {
// Level 3 at night: the darkest of the shipped puzzles.
constexpr Region nightPuzzle{{0, 200}, {1080, 1460}};

// Of the pixels that differ between two screens in a region (counted in
// `changed`), the share that the second makes much brighter: what stands out.
double ShareBrightenedWhereChanged(SDL_Surface* before, SDL_Surface* after, Region region, int* changed)
{
    // Both surfaces must have the same size and four bytes per pixel beginning with red, green and
    // blue, since one row number and one offset serve both.
    int brightened = 0;
    *changed = 0;
    // Looks at every fourth pixel in both directions, so the counts are about a sixteenth of the
    // area: a 560 x 560 region gives 140 x 140 = 19600 samples.
    for (int y = static_cast<int>(region.low.y); y < static_cast<int>(region.high.y); y += 4)
        for (int x = static_cast<int>(region.low.x); x < static_cast<int>(region.high.x); x += 4) {
            // Regions measure y upwards from the bottom of the screen while surface rows run
            // downwards, so y = 0 is the last row, h - 1.
            int row = before->h - 1 - y;
            const auto* a = static_cast<const unsigned char*>(before->pixels) + row * before->pitch + x * 4;
            const auto* b = static_cast<const unsigned char*>(after->pixels) + row * after->pitch + x * 4;
            // Small differences count as unchanged: 8 in each of the three channels adds up to 24
            // and is skipped, 25 is counted.
            if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) <= 24)
                continue;
            ++*changed;
            // The weights are the usual ones for perceived brightness and add up to 1. A grey
            // going from 30 to 140 gains 110 and counts; a full 255 more of blue alone gains about
            // 18 and does not.
            brightened += 0.2126 * (b[0] - a[0]) + 0.7152 * (b[1] - a[1]) + 0.0722 * (b[2] - a[2]) > 100 ? 1 : 0;
        }
    // Zero when nothing changed, which avoids a division by zero. The caller has to look at the
    // count as well to tell this from a change that did not brighten.
    return *changed ? static_cast<double>(brightened) / *changed : 0;
}

// Starts each test on a fresh run of level 3 with its own profile.
class NightLevel : public ::testing::Test {
protected:
    void SetUp() override
    {
        ChooseLanguage(profile.Path(), "en");
        options.profile = profile.Path();
        // Created here and not with the members, because the settings file and the options must be
        // ready first. A failed ASSERT in SetUp keeps the test body from running.
        harness = std::make_unique<Harness>(options);
        ASSERT_TRUE(harness->Start("Level3")) << harness->StartFailure();
        ASSERT_TRUE(harness->Frames(2));
    }

    // Declared before the harness, so the folder is destroyed after the game that uses it.
    TemporaryFolder profile{"outwit-night"};
    HarnessOptions options;
    std::unique_ptr<Harness> harness;
};
}

TEST_F(NightLevel, AWrongMoveFlashesOnThePuzzleAndThenClears)
{
    auto untouched = Shoot(*harness, "wrong_move_untouched");
    ASSERT_TRUE(harness->Tap("CanvasLevel/Puzzle/WolfSitting"));
    // A few frames in, the flash is on screen; waiting much longer would miss it, as the second
    // half of the test shows.
    ASSERT_TRUE(harness->Frames(6));
    auto flashed = Shoot(*harness, "wrong_move");
    ASSERT_TRUE(untouched && flashed);
    EXPECT_GT(DifferingPixels(untouched.get(), flashed.get(), nightPuzzle), 3000);
    ASSERT_TRUE(harness->Wait(1.5));
    auto after = RenderScreen(harness->GetWorld(), nullptr);
    EXPECT_LT(DifferingPixels(untouched.get(), after.get(), nightPuzzle), 200) << "the flash is over";
}

// Follows one win along its timeline, and each wait adds to the ones before: pictures at 0.3, 1.1,
// 1.6 and 2.2 s, then the popup at 2.6 s. Changing one wait moves all the later checks.
TEST_F(NightLevel, ThePayoffShowsFirstThenTheBurstShinesAroundTheMoonAndThePopupPopsIn)
{
    auto untouched = Shoot(*harness, "win_burst_untouched");
    for (int tap = 0; tap < 3; ++tap) {
        ASSERT_TRUE(harness->Tap("CanvasLevel/Puzzle/Moon"));
        ASSERT_TRUE(harness->Wait(0.3));
    }
    SceneObject& rays = harness->At("CanvasMenu/WinPanel/AnimationHolder/Burst");
    // Draws the same moment with the burst hidden. No frame runs in between, so other animations
    // stand still and the difference from the normal picture is the burst alone. The rays are
    // switched on again for the steps that follow.
    auto withoutBurst = [&] {
        rays.SetActive(false);
        auto shot = RenderScreen(harness->GetWorld(), nullptr);
        rays.SetActive(true);
        return shot;
    };
    // 0.3 s into the win the howling wolf and the full moon are all there is.
    auto payoff = Shoot(*harness, "win_payoff");
    auto payoffWithout = withoutBurst();
    ASSERT_TRUE(untouched && payoff && payoffWithout);
    EXPECT_EQ(DifferingPixels(payoff.get(), payoffWithout.get(), nightPuzzle), 0) << "the burst covers the payoff";

    // At 1.1 s the burst has popped up around the moon the player tapped.
    ASSERT_TRUE(harness->Wait(0.8));
    // Both positions are read now, after the burst has appeared, and the regions below follow the
    // burst's centre rather than fixed screen coordinates.
    Vector2 centre = harness->At("CanvasMenu/WinPanel/AnimationHolder").Position().XY();
    Vector2 moon = harness->At("CanvasLevel/Puzzle/Moon").Position().XY();
    EXPECT_LT((centre - moon).Length(), 160) << "the burst sits around the answer";
    const Region ring{{centre.x - 280, centre.y - 280}, {centre.x + 280, centre.y + 280}};
    const Region middle{{centre.x - 40, centre.y - 40}, {centre.x + 40, centre.y + 40}};
    auto burst = Shoot(*harness, "win_burst");
    auto burstWithout = withoutBurst();
    ASSERT_TRUE(burst && burstWithout);
    int changed = 0;
    // The picture without the burst goes first: swapped, the burst would count as darkening and
    // the share would drop. The 4000 changed samples asked for are about a fifth of the 19600 in
    // the ring.
    double standsOut = ShareBrightenedWhereChanged(burstWithout.get(), burst.get(), ring, &changed);
    EXPECT_GT(changed, 4000);
    // Bright on the dark blue: readable, not a muddy veil.
    EXPECT_GT(standsOut, 0.5);
    // Its middle stays clear, so the moon shows.
    EXPECT_LT(DifferingPixels(burstWithout.get(), burst.get(), middle), 20);
    const Region wolf = AreaOf(harness->At("CanvasLevel/Puzzle/WolfHowling"));
    EXPECT_LT(DifferingPixels(burstWithout.get(), burst.get(), wolf), 200) << "the burst covers the wolf";

    // Still moving half a second later, and a bit after that.
    ASSERT_TRUE(harness->Wait(0.5));
    // Two pictures 0.6 s apart, both before the popup opens, so the movement between them is not
    // the popup's.
    auto later = RenderScreen(harness->GetWorld(), nullptr);
    ASSERT_TRUE(harness->Wait(0.6));
    auto evenLater = RenderScreen(harness->GetWorld(), nullptr);
    EXPECT_GT(DifferingPixels(later.get(), evenLater.get(), ring), 1000);

    // The popup opens at 2.5 s and pops in: smaller at first than when it has settled.
    ASSERT_TRUE(harness->Wait(0.4));
    ASSERT_TRUE(harness->Shown("CanvasMenu/LevelComplete"));
    auto& entrance = harness->On<Animator>("CanvasMenu/LevelComplete/PopUp");
    EXPECT_EQ(entrance.CurrentState(), "PopupOpen");
    // At 2.6 s the popup has been open for about 0.1 s. The limit shows that the next picture
    // catches it early in its animation, not already settled.
    EXPECT_LT(entrance.StateTime(), 0.2);
    auto popping = Shoot(*harness, "win_popup_popping");
    ASSERT_TRUE(harness->Wait(0.5));
    auto settled = Shoot(*harness, "win_popup");
    EXPECT_GT(DifferingPixels(popping.get(), settled.get(), AreaOf(harness->At("CanvasMenu/LevelComplete/PopUp"))), 2000);
}

TEST(StartScreens, TheSplashAndTheMenuShowTheGamesName)
{
    TemporaryFolder profile("outwit-start");
    ChooseLanguage(profile.Path(), "en");
    HarnessOptions options;
    options.profile = profile.Path();
    Harness harness(options);
    ASSERT_TRUE(harness.Start()) << harness.StartFailure();
    // The order matters: both screens belong to one run, and the menu is reached from the splash.
    for (const char* screen : {"splash", "menu"}) {
        SCOPED_TRACE(screen);
        if (std::string(screen) == "menu") {
            OpenMenu(harness);
        } else {
            ASSERT_TRUE(harness.Wait(0.5));
        }
        const std::string root = screen == std::string("menu") ? "Canvas/MainMenu/Logo" : "Canvas/Logo";
        EXPECT_EQ(harness.TextOf(root + "/Title"), "Outwit");
        auto shown = Shoot(harness, std::string(screen) + "_name");
        // Having the right text does not prove that it can be seen, so the title is hidden and the
        // screen drawn again: the pixels that change are the ones the title really paints.
        SceneObject& title = harness.At(root + "/Title");
        title.SetActive(false);
        auto nameless = RenderScreen(harness.GetWorld(), nullptr);
        title.SetActive(true);
        ASSERT_TRUE(shown && nameless);
        EXPECT_GT(DifferingPixels(shown.get(), nameless.get(), AreaOf(title)), 300);
    }
}
