// How label text is laid out: shrunk whole before anything wraps inside a
// word, wrapped between words, broken only when the minimum size cannot
// hold a word; and the renderer draws exactly that layout.
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/window/FontMetrics.h"
#include "app/window/Renderer.h"
#include "app/window/Screenshot.h"
#include "app/TextFit.h"
#include "platform/TextLabel.h"
#include "CaseName.h"
#include "TestWorld.h"

namespace {
// Every character half the size wide, so widths are easy to reckon:
// characters, not bytes, count, as in a real font.
class HalfWidthFont : public TextMeasure {
public:
    float Width(std::string_view text, int pixelSize, bool) override
    {
        int characters = 0;
        for (unsigned char c : text)
            characters += (c & 0xC0) != 0x80 ? 1 : 0;
        return characters * pixelSize * 0.5f;
    }
    float LineSkip(int pixelSize, bool) override { return pixelSize * 1.25f; }
    float LineHeight(int pixelSize, bool) override { return static_cast<float>(pixelSize); }
};

struct FitCase {
    const char* name;
    const char* text;
    Vector2 box;
    float fontSize;
    float minFontSize;
    int size;
    std::vector<std::string> lines;
    bool fits;
};

class TextFitTable : public ::testing::TestWithParam<FitCase> { };
}

TEST_P(TextFitTable, LaysOutTheTextAsAPlayerShouldSeeIt)
{
    const FitCase& want = GetParam();
    HalfWidthFont font;
    TextLayout layout = FitText({want.text, want.box, want.fontSize, want.minFontSize, true}, font);
    EXPECT_EQ(layout.pixelSize, want.size);
    EXPECT_EQ(layout.lines, want.lines);
    EXPECT_EQ(layout.fits, want.fits);
    for (auto& line : layout.lines)
        EXPECT_LE(font.Width(line, layout.pixelSize, true), want.box.x) << line;
}

INSTANTIATE_TEST_SUITE_P(Labels, TextFitTable,
    ::testing::Values(
        // 12 characters: whole on one line at 25 px in 150, never "Übersp/ringen".
        FitCase{"GermanCompoundShrinksWhole", "Überspringen", {150, 100}, 50, 20, 25, {"Überspringen"}, true},
        // 10 Cyrillic characters are 20 bytes: counted as bytes they would not fit even at 20.
        FitCase{"RussianWordShrinksWhole", "Пропустить", {150, 100}, 50, 20, 30, {"Пропустить"}, true},
        FitCase{"TwoWordsWrapBetweenTheWordsAtFullSize", "Rate us", {120, 200}, 40, 20, 40, {"Rate", "us"}, true},
        // Two lines at 40 would need 90 of the 50 high: one line, shrunk.
        FitCase{"TwoWordsShrinkWhenTwoLinesAreTooTall", "Rate us", {120, 50}, 40, 10, 34, {"Rate us"}, true},
        // "кто-/то" would read as two words: the word shrinks whole, or goes whole to the next line.
        FitCase{"AHyphenatedWordShrinksWhole", "Donne-nous", {130, 200}, 40, 20, 26, {"Donne-nous"}, true},
        FitCase{"AHyphenatedWordGoesWholeToTheNextLine", "Rate check-up", {240, 200}, 40, 40, 40, {"Rate", "check-up"}, true},
        FitCase{"ARussianHyphenatedWordStaysWhole", "Найди кто-то", {220, 200}, 40, 40, 40, {"Найди", "кто-то"}, true},
        // Too long even at the minimum: broken after its hyphen rather than anywhere.
        FitCase{"AHyphenatedWordTooLongEvenAtTheMinimumBreaksAfterItsHyphen", "Donne-nous", {130, 200}, 40, 40, 40,
            {"Donne-", "nous"}, false},
        FitCase{"AnExplicitLineBreakIsKept", "Level\n12", {300, 200}, 40, 40, 40, {"Level", "12"}, true},
        // Even at 20 the word needs 120 of 100: broken, each line as full as it goes.
        FitCase{"AWordTooLongEvenAtTheMinimumFillsItsLines", "Überspringen", {100, 300}, 40, 20, 20, {"Überspring", "en"}, false},
        FitCase{"WithoutAMinimumTheTextNeverShrinks", "Überspringen", {150, 100}, 50, 0, 50, {"Übersp", "ringen"}, false},
        // Whole words, but three lines never fit 20 high.
        FitCase{"TooManyLinesEvenAtTheMinimumDoNotFit", "one two three", {40, 20}, 20, 16, 16, {"one", "two", "three"}, false},
        FitCase{"AnEmptyTextFits", "", {100, 50}, 40, 20, 40, {}, true}),
    CaseName());

TEST(TextFit, TheGamesFontShrinksALongWordToOneLineInsideItsBox)
{
    FontMetrics font;
    ASSERT_TRUE(font.HasFont()) << "the DejaVu font is needed for this test";
    TextLayout layout = FitText({"Überspringen", {220, 90}, 50, 20, true}, font);
    EXPECT_TRUE(layout.fits);
    EXPECT_LT(layout.pixelSize, 50);
    EXPECT_EQ(layout.lines, std::vector<std::string>{"Überspringen"});
    EXPECT_LE(layout.width, 220);
    // The next size up would not have fitted: the largest that does is taken.
    EXPECT_GT(font.Width("Überspringen", layout.pixelSize + 1, true), 220);
}

TEST(TextFit, TheRendererDrawsALongWordWholeInsideItsBox)
{
    TestWorld test;
    auto& background = test.Box("Background", {540, 960}, {1080, 1920});
    background.GetComponent<Image>()->color = {0, 0, 0, 1};
    auto& object = test.world.CreateObject("Skip");
    object.SetPosition({540, 960, 0});
    object.SetSize({220, 90});
    auto& label = object.AddComponent<TextLabel>();
    label.text = "Überspringen";
    label.fontSize = 50;
    label.minFontSize = 20;
    label.bold = true;
    label.color = {1, 1, 1, 1};
    test.Frames(1);

    std::string error;
    auto shot = RenderScreen(test.world, &error);
    ASSERT_TRUE(shot) << error;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) {
            const auto* pixel = static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch + x * 4;
            if (pixel[0] < 128)
                continue;
            float logicalY = static_cast<float>(rgba->h - y);
            bool inBox = x >= 540 - 110 && x < 540 + 110 && logicalY >= 960 - 45 && logicalY <= 960 + 45;
            (inBox ? inside : outside) += 1;
        }
    SDL_FreeSurface(rgba);
    EXPECT_GT(inside, 300);
    EXPECT_EQ(outside, 0);
}
