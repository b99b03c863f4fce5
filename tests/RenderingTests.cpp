// What the renderer draws, checked on software-rendered screenshots of a
// fixture scene (tests/data/render): pictures where the hit query finds
// them, hidden popups invisible, placeholders for missing pictures, fills,
// text from the cache, and clips that move the drawing but not the objects.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "TestWorld.h"
#include "app/AnimationClips.h"
#include "app/Harness.h"
#include "app/GameSession.h"
#include "app/window/Renderer.h"
#include "app/window/Screenshot.h"
#include "TestWorld.h"
#include "engine/PointerDispatch.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/PanelGroup.h"

namespace {
// Draws a fixture scene with SDL's software renderer and checks the result at chosen points. The
// gallery tests start a GameSession, change objects in its World, then read pixels through Shot
// and PixelAt, or compare the items from CollectDrawItems where colours would say too little.
// Points are logical, y up on a 1080 x 1920 screen, and PixelAt turns them into surface rows. A
// test that makes its own SDL renderer must end the Renderer around it before destroying it. The
// AnimationClips tests check parsing and sampling without drawing.
struct Rgb {
    int r, g, b;
};

// The named colours lie further apart than the tolerance of Near in at least one channel, so one
// cannot pass for another: yellow and orange share red and blue but are 64 apart in green.
const Rgb background{40, 60, 90};
const Rgb red{224, 32, 32};
const Rgb green{32, 192, 64};
const Rgb blue{32, 64, 224};
const Rgb yellow{240, 192, 32};
const Rgb orange{240, 128, 32};
const Rgb white{255, 255, 255};
const Rgb magenta{255, 0, 255};
const Rgb black{0, 0, 0};

const std::filesystem::path shots = std::filesystem::path(OUTWIT_BINARY_DIR) / "screenshots";

// The pixel under a logical point of a 1080 x 1920 screenshot (y up).
Rgb PixelAt(SDL_Surface* surface, Vector2 logical)
{
    // Points on the right or top edge fall one past the last pixel and are clamped back inside.
    int x = std::clamp(static_cast<int>(std::floor(logical.x)), 0, surface->w - 1);
    // Surface rows run downward, so y is flipped: on a 1920-high surface, y 1900 reads row 20, and
    // y 0 gives 1920, which is clamped to 1919.
    int y = std::clamp(static_cast<int>(std::floor(surface->h - logical.y)), 0, surface->h - 1);
    // Screenshots and loaded PNG files may have different pixel layouts. In RGBA32 the bytes lie
    // in memory as red, green, blue, alpha on any platform, which the indexing below relies on.
    SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32
        ? surface
        : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // Rows are stepped by pitch, not by width times four, because a surface may pad its rows.
    const auto* row = static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch;
    Rgb pixel{row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
    // The colour has been copied out by now, so a converted surface can go; the caller's own
    // surface must stay.
    if (rgba != surface)
        SDL_FreeSurface(rgba);
    return pixel;
}

// Compares channel by channel, so one channel out of range is enough to fail. The slack takes up
// small rounding differences from scaling and blending.
bool Near(Rgb a, Rgb b, int tolerance = 8)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string Describe(Rgb c) { return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")"; }

class GalleryTest : public ::testing::Test {
protected:
    static SessionOptions Fixture()
    {
        SessionOptions options;
        options.assets = std::filesystem::path(OUTWIT_TEST_DATA) / "render";
        options.memorySettings = true;
        options.startScene = "Gallery";
        return options;
    }

    // A fatal assertion here keeps the test body from running on a session that did not start. The
    // first frame runs before any test looks at the scene.
    void SetUp() override
    {
        ASSERT_TRUE(session.Start());
        session.Frame();
    }

    World& GetWorld() { return session.GetWorld(); }

    // Paths are given below the canvas: "PlayButton/Text" looks up "Canvas/PlayButton/Text".
    SceneObject& Object(const std::string& path)
    {
        SceneObject* object = GetWorld().FindByPath("Canvas/" + path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }

    // Draws the screen now, keeping a PNG of it to look at.
    SurfacePointer Shot(const std::string& name)
    {
        std::string error;
        // The world is drawn as it stands at this call, without running a frame, so two shots
        // around a change differ by that change alone.
        auto surface = RenderScreen(GetWorld(), &error);
        EXPECT_TRUE(surface) << error;
        if (surface) {
            std::filesystem::create_directories(shots);
            IMG_SavePNG(surface.get(), (shots / (name + ".png")).c_str());
        }
        return surface;
    }

    // GoogleTest builds a new fixture object for each test, so objects moved, hidden or edited by
    // one test are back in place for the next.
    GameSession session{Fixture()};
};

TEST_F(GalleryTest, ScreenshotIsAPngOfTheWholeLogicalScreen)
{
    auto file = shots / "gallery.png";
    // A picture left by an earlier run would let the test pass without anything being written.
    std::filesystem::remove(file);
    std::string error;
    ASSERT_TRUE(WriteScreenshot(session, file, &error)) << error;
    SurfacePointer loaded(IMG_Load(file.c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    EXPECT_EQ(loaded->w, 1080);
    EXPECT_EQ(loaded->h, 1920);
    EXPECT_TRUE(Near(PixelAt(loaded.get(), {20, 1900}), background)) << Describe(PixelAt(loaded.get(), {20, 1900}));
    EXPECT_TRUE(Near(PixelAt(loaded.get(), {200, 1600}), red));
}

TEST_F(GalleryTest, ScreenshotThatCannotBeWrittenSaysWhy)
{
    std::string error;
    // Ordinary files cannot be created under /proc, even by root, so the write fails whoever runs
    // the tests.
    EXPECT_FALSE(WriteScreenshot(session, "/proc/outwit-cannot-write-here.png", &error));
    EXPECT_NE(error.find("outwit-cannot-write-here.png"), std::string::npos) << error;
}

TEST_F(GalleryTest, ShownButtonStandsOutFromTheBackground)
{
    // The point lies on the button but left of the area where the label's pixels are counted, so
    // text cannot cover the yellow.
    Vector2 onButton{320, 460};
    auto shown = Shot("button-shown");
    EXPECT_TRUE(Near(PixelAt(shown.get(), onButton), yellow)) << Describe(PixelAt(shown.get(), onButton));

    Object("PlayButton").SetActive(false);
    auto gone = Shot("button-inactive");
    EXPECT_TRUE(Near(PixelAt(gone.get(), onButton), background)) << Describe(PixelAt(gone.get(), onButton));
}

TEST_F(GalleryTest, HiddenPopupLeavesItsAreaUnchanged)
{
    // The popup is first drawn active but not shown, then inactive. The two pictures must agree,
    // which proves that a hidden panel leaves no trace.
    auto hidden = Shot("popup-hidden");
    SceneObject& popup = Object("Popup");
    popup.SetActive(false);
    auto absent = Shot("popup-absent");
    int differing = 0;
    // Every third pixel each way gives 200 rows of 267 points over the popup's area. The half
    // added to each coordinate aims at the middle of a pixel, away from rounding at its edge.
    for (int y = 660; y < 1260; y += 3)
        for (int x = 140; x < 940; x += 3) {
            Rgb a = PixelAt(hidden.get(), {x + 0.5f, y + 0.5f});
            Rgb b = PixelAt(absent.get(), {x + 0.5f, y + 0.5f});
            // Colours are compared exactly here, not with Near, so even a faintly visible panel
            // counts.
            differing += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
        }
    EXPECT_EQ(differing, 0);

    popup.SetActive(true);
    popup.GetComponent<PanelGroup>()->Show();
    session.Frames(15);  // it eases in
    auto open = Shot("popup-open");
    EXPECT_TRUE(Near(PixelAt(open.get(), {200, 700}), red)) << Describe(PixelAt(open.get(), {200, 700}));
    // The same point was background before the popup opened, so the red above comes from the popup
    // and not from something behind it.
    EXPECT_TRUE(Near(PixelAt(hidden.get(), {200, 700}), background));
}

TEST_F(GalleryTest, FrontMostHitIsThePictureDrawnThere)
{
    struct Case {
        const char* what;
        Vector2 point;
        const char* front;
        Rgb color;
    };
    // Each point must agree twice: the front hit has the given name and the pixel has that
    // object's colour. For the rotated bar, centred at 800,1450, the point 900,1550 is about 141
    // along its length, within the half length of 200. The point 980,1460 is inside the unrotated
    // 400 x 100 box but about 120 off the turned axis, beyond the half width of 50.
    const Case cases[] = {
        {"one picture alone", {200, 1600}, "Red", red},
        {"the later sibling covers the earlier", {400, 1450}, "Green", green},
        {"along a rotated picture's long axis", {900, 1550}, "Rotated", blue},
        {"beside a rotated picture, inside its unrotated box", {980, 1460}, "Background", background},
        {"a child stretched by its parent's scale", {470, 900}, "Child", yellow},
        {"past where an unscaled child would end", {520, 900}, "Background", background},
        {"the opaque half of a picture tested per pixel", {750, 900}, "Cutout", orange},
        {"its clear half lets the one behind through", {860, 900}, "Behind", blue},
        {"a hidden popup neither draws nor catches", {600, 1100}, "Background", background},
        {"a button, beside its label", {320, 460}, "PlayButton", yellow},
    };
    auto surface = Shot("hits");
    std::vector<UiHit> hits;
    for (const Case& c : cases) {
        GetWorld().Pointers().Query(c.point, hits);
        // Fatal, because front() on an empty vector is undefined.
        ASSERT_FALSE(hits.empty()) << c.what;
        EXPECT_EQ(hits.front().object->Name(), c.front) << c.what;
        Rgb drawn = PixelAt(surface.get(), c.point);
        EXPECT_TRUE(Near(drawn, c.color)) << c.what << ": drawn " << Describe(drawn) << ", expected " << Describe(c.color);
    }
}

TEST_F(GalleryTest, MissingPictureDrawsTheChecker)
{
    auto surface = Shot("missing");
    // The 200-pixel square shows eight cells each way, 25 pixels a cell.
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column) {
            // Samples the middle of a cell, 12.5 pixels in from its edges: the first is
            // 112.5,162.5 and the last 287.5,337.5. Edges between cells are thus never read.
            Vector2 cell{100 + 12.5f + 25 * column, 150 + 12.5f + 25 * row};
            Rgb drawn = PixelAt(surface.get(), cell);
            bool magentaCell = Near(drawn, magenta);
            EXPECT_TRUE(magentaCell || Near(drawn, black)) << "cell " << column << "," << row << ": " << Describe(drawn);
            // A cell must differ from its left neighbour, which the first column does not have.
            // Which colour a row starts with is left open.
            if (column > 0) {
                EXPECT_NE(magentaCell, Near(PixelAt(surface.get(), {cell.x - 25, cell.y}), magenta))
                    << "cell " << column << "," << row;
            }
        }
}

TEST_F(GalleryTest, FillsShowTheirShareOnly)
{
    struct Case {
        const char* what;
        Vector2 point;
        Rgb color;
    };
    // Each fill is probed on both sides of its boundary, so a full picture fails as surely as an
    // empty one. The last radial point sits near the corner, where a round sweep inside the square
    // would not reach.
    const Case cases[] = {
        {"horizontal: the left half", {430, 250}, white},
        {"horizontal: not the right half", {530, 250}, background},
        {"vertical: the bottom half", {720, 200}, white},
        {"vertical: not the top half", {720, 300}, background},
        {"radial quarter: clockwise from the top", {1000, 300}, white},
        {"radial quarter: not before the top", {900, 300}, background},
        {"radial quarter: not past a quarter turn", {1000, 200}, background},
        {"radial quarter: up to the corner", {1045, 345}, white},
    };
    auto surface = Shot("fills");
    for (const Case& c : cases)
        EXPECT_TRUE(Near(PixelAt(surface.get(), c.point), c.color))
            << c.what << ": " << Describe(PixelAt(surface.get(), c.point));
}

// Counts the label's white pixels over the button.
int WhitePixelsOnButton(SDL_Surface* surface)
{
    // Steps of two give 60 rows of 210 samples. The wide tolerance of 40 also takes in glyph edges
    // that are slightly blended with the yellow behind them.
    int count = 0;
    for (int y = 440; y < 560; y += 2)
        for (int x = 330; x < 750; x += 2)
            count += Near(PixelAt(surface, {x + 0.5f, y + 0.5f}), white, 40) ? 1 : 0;
    return count;
}

TEST_F(GalleryTest, LabelsAreRenderedOnceAndDrawnFromTheCache)
{
    // The test keeps one Renderer across several draws, as the text cache it measures belongs to
    // that Renderer. The surface is declared first because the SDL renderer draws into its memory
    // and must be gone before it is freed.
    SurfacePointer surface(SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface.get());
    ASSERT_NE(target, nullptr) << SDL_GetError();
    {
        // The inner scope ends this Renderer before SDL_DestroyRenderer runs. SDL frees a
        // renderer's textures along with it, so textures released after that would already be
        // gone.
        Renderer renderer(target, {}, Renderer::TextureSharing::Private);
        ASSERT_TRUE(renderer.Texts().HasFont()) << "the DejaVu font is needed for this test";
        renderer.Draw(GetWorld(), {});
        // SDL may hold drawing commands back in a batch; presenting carries them out, so the
        // surface can be read.
        SDL_RenderPresent(target);
        long first = renderer.Texts().Renders();
        EXPECT_GT(first, 0);
        EXPECT_GT(WhitePixelsOnButton(surface.get()), 200);
        for (int i = 0; i < 5; ++i) {
            session.Frame();
            renderer.Draw(GetWorld(), {});
        }
        // Five more frames drew the same texts, and the count of renders has not moved.
        EXPECT_EQ(renderer.Texts().Renders(), first);

        // A changed text is a new texture; the old one is let go once it
        // has not been drawn for a while.
        Object("PlayButton/Text").GetComponent<TextLabel>()->text = "Again";
        auto items = CollectDrawItems(GetWorld(), renderer.ClipsFor(GetWorld()));
        // Just the text items are executed below, and the fixture has one label, so the cache
        // should end up holding a single texture.
        std::erase_if(items, [](const DrawItem& item) { return item.kind != DrawItem::Kind::Text; });
        ASSERT_EQ(items.size(), 1u);
        for (int i = 0; i < 100; ++i)
            renderer.Execute(items, {});
        // One hundred executions cost one render, for the new text. The size of one then shows
        // that textures no longer drawn were dropped.
        EXPECT_EQ(renderer.Texts().Renders(), first + 1);
        EXPECT_EQ(renderer.Texts().Size(), 1u);
    }
    SDL_DestroyRenderer(target);
}

TEST_F(GalleryTest, MissingFontSkipsTextAndSaysSo)
{
    std::string error;
    auto surface = RenderScreen(GetWorld(), &error, "/nonexistent/NoSuchFont.ttf");
    ASSERT_TRUE(surface) << error;
    // Not one white sample is left, while the button under the label is still yellow: a missing
    // font costs the text and not the rest of the picture.
    EXPECT_EQ(WhitePixelsOnButton(surface.get()), 0);
    EXPECT_TRUE(Near(PixelAt(surface.get(), {320, 460}), yellow));
    EXPECT_TRUE(GetWorld().TraceLog().Contains("error", "Font not found: \"/nonexistent/NoSuchFont.ttf\"; text is not drawn"));
}

TEST_F(GalleryTest, WindowAndScreenshotRenderersKeepTheirOwnTextures)
{
    // A shared renderer leaves its texture in the picture's slot; another
    // renderer drawing the same picture must neither use nor free it.
    SurfacePointer surface(SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface.get());
    ASSERT_NE(target, nullptr);
    // The picture's data holds the slot that is watched here, before, during and after the life of
    // the sharing renderer.
    PictureData* redPicture = Object("Red").GetComponent<Image>()->picture.Data();
    {
        // No sharing mode is given, so this Renderer uses the default, which fills the slot, as
        // the next check shows.
        Renderer shared(target);
        shared.Draw(GetWorld(), {});
        EXPECT_TRUE(redPicture->rendererCache);
        // Draws the same picture with a second renderer while the first one's texture is still in
        // the slot.
        auto screenshot = Shot("while-shared");
        EXPECT_TRUE(Near(PixelAt(screenshot.get(), {200, 1600}), red));
        // Drawing again with the first renderer shows that its texture outlived the screenshot.
        shared.Draw(GetWorld(), {});
        SDL_RenderPresent(target);
        EXPECT_TRUE(Near(PixelAt(surface.get(), {200, 1600}), red));
    }
    // Ending the Renderer must clear the slot while the SDL renderer still exists; a later
    // renderer would otherwise find a texture belonging to a destroyed one.
    EXPECT_FALSE(redPicture->rendererCache) << "a gone renderer's textures must not stay in the pictures";
    SDL_DestroyRenderer(target);
}

TEST_F(GalleryTest, BannerBandCoversOnlyTheBottom)
{
    SurfacePointer surface(SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface.get());
    ASSERT_NE(target, nullptr);
    {
        Renderer renderer(target, {}, Renderer::TextureSharing::Private);
        renderer.Draw(GetWorld(), {});
        // The band is 150 high from the bottom edge, so y 145 lies in it and y 155 just above it.
        // The points at x 10 and x 1070 show that it spans the width.
        renderer.DrawBottomBand({}, 150, Color{0, 0, 0, 1});
        SDL_RenderPresent(target);
    }
    SDL_DestroyRenderer(target);
    EXPECT_TRUE(Near(PixelAt(surface.get(), {10, 5}), black));
    EXPECT_TRUE(Near(PixelAt(surface.get(), {1070, 145}), black));
    EXPECT_TRUE(Near(PixelAt(surface.get(), {10, 155}), background));
}

TEST_F(GalleryTest, FocusedFieldShowsTypedTextAndABlinkingCaret)
{
    // Collects the items afresh on each call, so the result shows the field as it is now. The item
    // is returned by value because the list it came from ends with the call.
    auto fieldItem = [&] {
        AnimationClips clips(GetWorld().Resources());
        for (auto& item : CollectDrawItems(GetWorld(), clips))
            if (item.kind == DrawItem::Kind::Field)
                return item;
        ADD_FAILURE() << "no field drawn";
        return DrawItem{};
    };
    DrawItem idle = fieldItem();
    EXPECT_EQ(idle.text, "Type here");
    EXPECT_TRUE(idle.placeholder);
    EXPECT_FALSE(idle.caret);

    auto* field = Object("Answer").GetComponent<InputField>();
    field->Focus();
    GetWorld().Input().TypeText("42");
    session.Frame();
    DrawItem typed = fieldItem();
    EXPECT_EQ(typed.text, "42");
    EXPECT_FALSE(typed.placeholder);
    // Counts samples close to the dark text colour. With a tolerance of 30 no channel may exceed
    // 50, so the background, with 60 in green and 90 in blue, is not counted.
    auto countDark = [](SDL_Surface* surface) {
        int dark = 0;
        for (int y = 1750; y < 1850; y += 2)
            for (int x = 150; x < 400; x += 2)
                dark += Near(PixelAt(surface, {x + 0.5f, y + 0.5f}), Rgb{20, 20, 20}, 30) ? 1 : 0;
        return dark;
    };
    // The caret blinks on real time: on for half a second, off for half.
    bool sawOn = false, sawOff = false;
    // Stops as soon as both halves of the blink have been seen; the limit of 70 frames keeps a
    // stuck clock from looping forever.
    for (int frame = 0; frame < 70 && !(sawOn && sawOff); ++frame) {
        // The phase is the fraction of the current second: at 12.3 s it is 0.3 and the caret
        // shows, at 12.7 s it is 0.7 and it does not.
        bool on = std::fmod(GetWorld().RealTime(), 1.0) < 0.5;
        EXPECT_EQ(fieldItem().caret, on) << "at " << GetWorld().RealTime() << " s";
        if (on && !sawOn) {
            sawOn = true;
            auto withCaret = Shot("field-caret");
            EXPECT_GT(countDark(withCaret.get()), 40) << "the typed text is drawn";
        }
        sawOff = sawOff || !on;
        session.Frame();
    }
    EXPECT_TRUE(sawOn && sawOff);

    field->EndEdit();
    session.Frame();
    EXPECT_FALSE(fieldItem().caret);
}

// --- clips -----------------------------------------------------------------

const DrawItem* ItemAt(const std::vector<DrawItem>& items, Vector2 near)
{
    // Picks the item whose centre is nearest, passing over text because a label shares its
    // button's place. On a tie the earlier item stays. The result points into the caller's list,
    // so that list must outlive it, and it is null when the list has nothing but text.
    const DrawItem* best = nullptr;
    for (auto& item : items)
        if (item.kind != DrawItem::Kind::Text && (!best || (item.centre - near).Length() < (best->centre - near).Length()))
            best = &item;
    return best;
}

TEST_F(GalleryTest, ClipsMoveTheDrawingButNotTheObject)
{
    SceneObject& button = Object("PlayButton");
    auto* animator = button.GetComponent<Animator>();
    AnimationClips clips(GetWorld().Resources());
    // Kept as the reference for the end of the test, when the drawing has to be back exactly here.
    auto resting = CollectDrawItems(GetWorld(), clips);

    animator->Play("LoseAnimation");
    session.Frames(15);
    const AnimationClipSet* set = clips.Set(AnimationClips::defaultSet);
    ASSERT_NE(set, nullptr);
    const AnimationClip* shake = set->Find("LoseAnimation");
    ASSERT_NE(shake, nullptr);
    // The expected offset is sampled from the clip at the animator's own time instead of being
    // written down, so the test holds when the shipped shake is retuned.
    DrawOffset offset = SampleClip(*shake, animator->StateTime());
    // A shake passes through zero. At such a moment the checks below would prove nothing, so the
    // test insists on a real sideways offset.
    ASSERT_NE(offset.position.x, 0);
    auto shaken = CollectDrawItems(GetWorld(), clips);
    const DrawItem* item = ItemAt(shaken, {540, 500});
    ASSERT_NE(item, nullptr);
    EXPECT_NEAR(item->centre.x, 540 + offset.position.x, 1e-3);
    EXPECT_EQ(button.LocalPosition(), (Vector3{540, 500, 0}));
    EXPECT_FLOAT_EQ(button.LocalRotation(), 0);
    std::vector<UiHit> hits;
    // Inside the button's own rectangle, outside where it is drawn now.
    float x = offset.position.x < 0 ? 790 + offset.position.x * 0.5f : 290 + offset.position.x * 0.5f;
    // With an offset of -20 the button is drawn from 270 to 770, and x is 790 - 10 = 780: still
    // inside the object's 290 to 790, but past the drawn edge. A positive offset uses the left
    // side in the same way.
    GetWorld().Pointers().Query({x, 500}, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().object, &button) << "hits follow the object, not the drawing";

    // The shake ends where it began.
    session.RunFor(GetWorld().GameTime() + 1);
    // The whole lists are compared, so the clip must end with no offset at all and no other item
    // may have changed.
    EXPECT_EQ(CollectDrawItems(GetWorld(), clips), resting);

    animator->Play("NoSuchState");
    session.Frame();
    EXPECT_EQ(CollectDrawItems(GetWorld(), clips), resting) << "a state without a clip changes nothing";
}

// The desktop's phone picture held upside down or on its side: a point of
// the red square (not under the green one) lands where the turned phone puts
// it, at half size.
TEST_F(GalleryTest, ATurnedPhoneIsDrawnTurned)
{
    struct TurnCase {
        int quarterTurns;
        Vector2 boxSize;
        Vector2 redAt;  // target pixels, y down
    };
    // The red point 200,1600 is 320 below the top, which gives 100,160 at half size. One turn maps
    // x,y to y,540 - x, so 160,440; two turns give 540 - 100,960 - 160, so 440,800; three give 960
    // - 160,100, so 800,100.
    const TurnCase cases[] = {
        {0, {540, 960}, {100, 160}},
        {1, {960, 540}, {160, 440}},  // counter-clockwise: the top-left corner goes to the bottom-left
        {2, {540, 960}, {440, 800}},
        {3, {960, 540}, {800, 100}},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.quarterTurns) + " quarter turns");
        ScreenPlacement placement{0, 0, 0.5f, {1080, 1920}, c.quarterTurns};
        // An odd number of turns swaps the sides: 540 x 960 becomes 960 x 540.
        EXPECT_EQ(placement.BoxSize(), c.boxSize);
        Vector2 mapped = LogicalToTarget(placement, {200, 1600});
        EXPECT_NEAR(mapped.x, c.redAt.x, 0.01);
        EXPECT_NEAR(mapped.y, c.redAt.y, 0.01);
        // Pointer input needs the way back, so the inverse must return the point it started from.
        Vector2 back = TargetToLogical(placement, mapped);
        EXPECT_NEAR(back.x, 200, 0.01);
        EXPECT_NEAR(back.y, 1600, 0.01);

        SurfacePointer surface(SDL_CreateRGBSurfaceWithFormat(
            0, static_cast<int>(c.boxSize.x), static_cast<int>(c.boxSize.y), 32, SDL_PIXELFORMAT_RGBA32));
        SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface.get());
        ASSERT_NE(target, nullptr) << SDL_GetError();
        {
            Renderer window(target);
            window.Draw(GetWorld(), placement);
        }
        SDL_DestroyRenderer(target);
        // The mapped points count y downward while PixelAt expects it upward, so y is flipped
        // before the call: in the second case 540 - 440 passes 100, which PixelAt turns back into
        // row 440.
        Rgb pixel = PixelAt(surface.get(), {c.redAt.x, c.boxSize.y - c.redAt.y});
        EXPECT_TRUE(Near(pixel, red)) << Describe(pixel);
        // The bar turned 45 degrees (400 x 100 at 800,1450) turns on with the
        // phone: along its length it is blue, across it the background.
        Vector2 along = LogicalToTarget(placement, {906, 1556});
        // Both points are about 150 from the bar's centre. Along the bar that is within its half
        // length of 200; across it, far beyond the half width of 50.
        Vector2 across = LogicalToTarget(placement, {906, 1344});
        EXPECT_TRUE(Near(PixelAt(surface.get(), {along.x, c.boxSize.y - along.y}), blue));
        EXPECT_TRUE(Near(PixelAt(surface.get(), {across.x, c.boxSize.y - across.y}), background));
    }
}

TEST_F(GalleryTest, WinAnimationPopsThePanelInAndSettles)
{
    SceneObject& popup = Object("Popup");
    auto hidden = Shot("win-before");
    popup.GetComponent<PanelGroup>()->Show();
    session.Frames(15);  // it eases in
    auto open = Shot("win-open");
    // The shot that follows is taken without a frame in between, so it shows the clip at its very
    // start. It is compared with the picture from before the popup opened.
    popup.GetComponent<Animator>()->Play("WinAnimation");
    auto start = Shot("win-start");
    EXPECT_TRUE(Near(PixelAt(start.get(), {200, 700}), PixelAt(hidden.get(), {200, 700}))) << "the pop starts unseen";

    session.Frames(30);  // halfway: three quarters of its size, half faded in
    auto growing = Shot("win-growing");
    // The popup's area runs from x 140 to 940. At three quarters of its size about the middle it
    // would span 240 to 840, which leaves x 200 uncovered.
    EXPECT_TRUE(Near(PixelAt(growing.get(), {200, 700}), background)) << "the panel is still smaller than itself";
    Rgb middle = PixelAt(growing.get(), {540, 800});
    // An even mix of the red and the background would be 132,46,61, which is well away from both.
    EXPECT_FALSE(Near(middle, background)) << Describe(middle);
    EXPECT_FALSE(Near(middle, red)) << "half faded in: " << Describe(middle);

    session.RunFor(GetWorld().GameTime() + 1);
    auto settled = Shot("win-settled");
    for (Vector2 point : {Vector2{200, 700}, Vector2{540, 800}, Vector2{900, 1200}})
        EXPECT_TRUE(Near(PixelAt(settled.get(), point), PixelAt(open.get(), point))) << point.x << "," << point.y;
    // The clip scaled the drawing alone; the object's own scale never took part.
    EXPECT_EQ(popup.LocalScale(), (Vector3{1, 1, 1}));
}

TEST(AnimationClips, KeysAreInterpolatedHeldAndLooped)
{
    // The tracks have different spans on purpose: alpha runs from 0.5 to 1.5 s and position from 0
    // to 1 s, so each has to hold its end keys while the other still moves.
    AnimationClip clip;
    clip.alpha = {{0.5f, 0}, {1.5f, 1}};
    clip.position = {{0, {0, 0}}, {1, {100, -50}}};
    struct Case {
        double time;
        bool loop;
        float alpha;
        Vector2 position;
    };
    // At 1.0 s alpha is halfway between its keys, at 0.5, while position already holds its last
    // key. Looped, 1.75 s becomes 0.25 s: alpha is still before its first key, and position is a
    // quarter of the way, at 25,-12.5.
    const Case cases[] = {
        {0, false, 0, {0, 0}},  // before its first key a track holds it
        {0.5, false, 0, {50, -25}}, {1.0, false, 0.5f, {100, -50}}, {1.5, false, 1, {100, -50}},
        {9.0, false, 1, {100, -50}},    // past the end the last keys hold
        {1.75, true, 0, {25, -12.5f}},  // a loop starts over after 1.5 s
    };
    for (const Case& c : cases) {
        clip.loop = c.loop;
        DrawOffset offset = SampleClip(clip, c.time);
        EXPECT_NEAR(offset.alpha, c.alpha, 1e-5) << c.time;
        EXPECT_NEAR(offset.position.x, c.position.x, 1e-4) << c.time;
        EXPECT_NEAR(offset.position.y, c.position.y, 1e-4) << c.time;
        EXPECT_EQ(offset.scale, (Vector2{1, 1})) << "a clip without a scale track leaves the scale";
        EXPECT_EQ(offset.rotation, 0);
    }
}

TEST(AnimationClips, BadClipSetsNameThePlace)
{
    struct Case {
        const char* text;
        const char* pointer;
        const char* message;
    };
    // The pointer counts from zero and names the entry that breaks the rule: when the time falls
    // from 1 to 0.5 the second key is blamed, and when a state is repeated the later clip is.
    const Case cases[] = {
        {R"({"clips": [{"state": "A", "alpha": [{"time": 1, "value": 0}, {"time": 0.5, "value": 1}]}]})", "/clips/0/alpha/1",
            "go backwards"},
        {R"({"clips": [{"state": "A"}, {"state": "A"}]})", "/clips/1", "second clip"},
        {R"({"clips": [{"loop": true}]})", "/clips/0", "name of its state"},
        {R"({"clips": [{"state": "A", "scale": [{"time": 0, "value": 2}]}]})", "/clips/0/scale/0/value", "expected an array"},
        {R"({"clips": [{"state": "A", "rotation": [{"time": -1, "value": 2}]}]})", "/clips/0/rotation/0", "negative"},
        {R"({"idle": "Hidden", "clips": [{"state": "A"}]})", "/idle", "no clip for the idle state"},
    };
    for (const Case& c : cases) {
        auto parsed = ParseClipSet(c.text, "Animations/Bad");
        ASSERT_FALSE(parsed) << c.text;
        EXPECT_EQ(parsed.Error().file, "Animations/Bad");
        EXPECT_EQ(parsed.Error().pointer, c.pointer) << c.text;
        // The place is compared exactly, the message by a fragment, so its wording can change
        // around the part that matters.
        EXPECT_NE(parsed.Error().message.find(c.message), std::string::npos) << parsed.Error().message;
    }
}

TEST(AnimationClips, ABadSetOnDiskIsLoggedWithItsFile)
{
    TemporaryFolder assets("outwit-clips");
    std::filesystem::create_directories(assets.Path() / "Animations");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // clips read it.
    std::ofstream(assets.Path() / "Animations" / "Bad.json") << R"({"clips": [{"state": "A"}, {"state": "A"}]})";
    // The clips are not handed this world, yet their error is expected in its trace, so it is made
    // before they load anything.
    TestWorld test;
    ResourceStore resources(assets.Path());
    AnimationClips clips(resources);
    EXPECT_EQ(clips.Set("Animations/Bad"), nullptr);
    auto errors = test.world.TraceLog().OfKind("error");
    ASSERT_EQ(errors.size(), 1u);
    // The log must give the path on disk followed by the place inside the file, not just the
    // resource name that was asked for.
    EXPECT_NE(errors[0].text.find((assets.Path() / "Animations" / "Bad.json").string() + ":/clips/1"), std::string::npos)
        << errors[0].text;
}

TEST(AnimationClips, ShippedSetPlaysTheGameStatesAndEndsAtRest)
{
    // Reads the assets the game ships with instead of the test fixture, so an edit to the real
    // clips is checked here.
    std::ifstream in(std::filesystem::path(OUTWIT_SOURCE_ASSETS) / "Animations/Default.json");
    std::stringstream text;
    text << in.rdbuf();
    auto set = ParseClipSet(text.str(), "Animations/Default");
    ASSERT_TRUE(set) << set.Error().Describe();
    for (const char* state : {"WinAnimation", "LoseAnimation", "HintScale", "Pressed", "PopupOpen"}) {
        const AnimationClip* clip = set->Find(state);
        ASSERT_NE(clip, nullptr) << state;
        EXPECT_GT(clip->Duration(), 0) << state;
        // Something happens halfway, and nothing is left offset afterwards.
        EXPECT_FALSE(SampleClip(*clip, clip->Duration() * 0.3).IsIdentity()) << state;
        // A second past the end the clip must have no effect. That rules out looping and requires
        // the last key of each track to be neutral.
        EXPECT_TRUE(SampleClip(*clip, clip->Duration() + 1).IsIdentity()) << state;
    }
    const AnimationClip* win = set->Find("WinAnimation");
    // The win has to start practically invisible and at less than half size, or the panel would
    // flash before it pops.
    EXPECT_LT(SampleClip(*win, 0).alpha, 0.01f);
    EXPECT_LT(SampleClip(*win, 0).scale.x, 0.5f);
    const AnimationClip* lose = set->Find("LoseAnimation");
    EXPECT_EQ(SampleClip(*lose, 0.1).scale, (Vector2{1, 1})) << "a shake moves, it does not grow";
}

TEST(AnimationClips, AnIdleStateShowsUntilAStateIsPlayed)
{
    TestWorld test;
    AnimationClips clips(test.resources);
    auto& animator = test.world.CreateObject("Holder").AddComponent<Animator>();
    animator.clips = "Animations/WinBurst";
    test.Frames(30);
    // Before any Play call the set's idle state applies, and time passing does not end it.
    EXPECT_EQ(clips.OffsetOf(animator).alpha, 0) << "hidden before anything plays, however long";

    animator.Play("WinAnimation");
    test.Frames(6);
    // Six frames in, the burst is still held at zero, although its state is already playing.
    EXPECT_EQ(clips.OffsetOf(animator).alpha, 0) << "the puzzle's own reaction shows first";
    test.Frames(44);
    // Fifty frames after Play the burst is partly grown and no longer fully hidden.
    DrawOffset popping = clips.OffsetOf(animator);
    EXPECT_GT(popping.alpha, 0);
    EXPECT_LT(popping.scale.x, 1);
    test.Frames(60);
    DrawOffset settled = clips.OffsetOf(animator);
    EXPECT_EQ(settled.alpha, 1) << "shown once the win has played";
    // Unlike the states checked in the default set, this one ends away from neutral, and its last
    // keys must keep holding: the scale is read again 30 frames later.
    EXPECT_FLOAT_EQ(settled.scale.x, 0.7f) << "settled at its own size, smaller than the panel";
    test.Frames(30);
    EXPECT_EQ(clips.OffsetOf(animator).scale, settled.scale) << "and it stays there";

    animator.Play("LoseAnimation");
    test.Frames(6);
    // The earlier win must not linger: playing another state hides the burst again.
    EXPECT_EQ(clips.OffsetOf(animator).alpha, 0) << "a wrong move shows no win";

    // A set without an idle state leaves the object as it is until a state plays.
    auto& plain = test.world.CreateObject("Plain").AddComponent<Animator>();
    EXPECT_TRUE(clips.OffsetOf(plain).IsIdentity());
}
}
