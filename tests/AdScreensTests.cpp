// The screens around the adverts: the menu lifted above the banner (measured
// on screenshots, in the longest languages too), the loading overlay across
// pause, resume and closing adverts, the start-up progress screen, the
// persistent objects made once however the game starts, and the analytics
// catalogue against a played session.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>

#include "CaseName.h"
#include "ScreenPixels.h"
#include "TestWorld.h"
#include "ads/AdsManager.h"
#include "ads/AnalyticsCatalogue.h"
#include "ads/BannerCanvasScaler.h"
#include "ads/FakeLoading.h"
#include "app/Harness.h"
#include "app/LocalServices.h"
#include "core/AudioManager.h"
#include "core/GlobalVariables.h"
#include "core/LocalizationManager.h"
#include "engine/FileSettings.h"
#include "engine/LocalAds.h"
#include "engine/LocalAnalytics.h"
#include "engine/World.h"
#include "platform/AudioPlayer.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/ComponentTypes.h"
#include "platform/Image.h"
#include "platform/PanelGroup.h"
#include "platform/Scenes.h"
#include "platform/Time.h"

namespace {
// The macro is a string literal, joined to the rest at compile time; the scripts folder lies
// beside the test data folder.
const std::filesystem::path scripts = OUTWIT_TEST_DATA "/../scripts";

// Writes the given values into a profile's settings file, each by the type its variant holds. Call
// it before the game starts on that folder, so that the session begins with these values.
void SeedProfile(const std::filesystem::path& folder, const std::map<std::string, std::variant<int, std::string>>& values)
{
    DataErrors report;
    auto file = FileSettings::Open(folder / FileSettings::fileName, &report);
    for (auto& [key, value] : values) {
        if (auto* number = std::get_if<int>(&value))
            file->SetInt(key, *number);
        else
            file->SetString(key, std::get<std::string>(value));
    }
}

// ---- banner height --------------------------------------------------------

struct BannerCase {
    const char* name;
    float screenHeight;
    float dpi;
    // The expected height in pixels. It follows from the screen's height in units of 160 per inch:
    // 1920 pixels at 480 dpi are 640 units, where the banner is 50 units high, or 150 pixels.
    float pixels;
};

class BannerHeightTest : public ::testing::TestWithParam<BannerCase> { };

// The game's lift and the network's banner follow one rule, so the menu sits
// right on the banner: no gap, no overlap.
TEST_P(BannerHeightTest, TheLiftAndTheNetworksBannerAreOneHeight)
{
    // A bare world with one canvas, no scenes and no AdsManager, so the two heights are compared
    // without the start-up sequence around them.
    TestWorld test;
    test.world.SetScreenSize({1080, GetParam().screenHeight});
    test.world.Device().dpi = GetParam().dpi;
    LocalAdsService ads{test.world};
    auto& root = test.world.CreateObject("Canvas");
    auto& canvas = root.AddComponent<Canvas>();
    // A horizontal inset other than zero, so that a lift which overwrote the whole offset would
    // show in the check on x below.
    canvas.offsetMin = {12, 0};
    auto& scaler = root.AddComponent<BannerCanvasScaler>();
    EXPECT_EQ(canvas.offsetMin.y, 0) << "no banner is up: the root stays where the scene put it";

    scaler.ScaleCanvasForBanner();
    EXPECT_FLOAT_EQ(canvas.offsetMin.y, GetParam().pixels);
    EXPECT_EQ(canvas.offsetMin.x, 12) << "the horizontal inset stays";
    EXPECT_FLOAT_EQ(ads.BannerHeightPixels(), GetParam().pixels);
    // The lift must set the offset and not add to it: at 150 pixels a second call that added would
    // give 300.
    scaler.ScaleCanvasForBanner();
    EXPECT_FLOAT_EQ(canvas.offsetMin.y, GetParam().pixels) << "a second lift changes nothing";
}

// The cases fall on both sides of the steps in the rule. 320 units give 32, 480 and 640 give 50,
// and 1280 gives 90 (180 pixels at 320 dpi). 1920 pixels at 420 dpi are about 731 units, which
// also gives 90 units, or 236.25 pixels.
INSTANTIATE_TEST_SUITE_P(Screens, BannerHeightTest,
    ::testing::Values(BannerCase{"Density3Phone", 1920, 480, 150}, BannerCase{"TallTablet", 2560, 320, 180},
        BannerCase{"SmallScreen", 320, 160, 32}, BannerCase{"JustOver400Units", 480, 160, 50},
        BannerCase{"ThisGamesScreen", 1920, 420, 236.25f}),
    CaseName());

// ---- the menu over the banner ---------------------------------------------

struct LanguageCase {
    // Serves as the language code written to the profile and as part of the screenshot's name.
    const char* name;
};

class BannerLiftTest : public ::testing::TestWithParam<LanguageCase> { };

// Every control the player can see on the main screen, in screen pixels.
std::vector<std::pair<std::string, Region>> VisibleControls(Harness& game)
{
    std::vector<std::pair<std::string, Region>> controls;
    // A std::function rather than a plain lambda, because the walk calls itself by name for the
    // children.
    std::function<void(SceneObject&, std::string)> visit = [&](SceneObject& object, std::string path) {
        // Leaving here skips the whole subtree: children of an inactive object or of a hidden
        // panel group are not on the screen, even if active themselves.
        if (!object.ActiveSelf())
            return;
        if (auto* group = object.GetComponent<PanelGroup>(); group && !group->IsShown())
            return;
        if (object.GetComponent<Button>())
            controls.emplace_back(path, AreaOf(object));
        // The walk goes on below a button too, so controls nested in one are found.
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            visit(*object.Child(i), path + "/" + object.Child(i)->Name());
    };
    visit(game.At("Canvas"), "Canvas");
    return controls;
}

TEST_P(BannerLiftTest, TheMenuSitsExactlyOnTheBannerAndNoControlIsUnderIt)
{
    // Declared before the harness, so it is destroyed after it and the folder outlives the game
    // that writes there.
    TemporaryFolder profile{"outwit-banner"};
    SeedProfile(profile.Path(), {{"language", std::string(GetParam().name)}});
    Harness game{HarnessOptions{.profile = profile.Path()}};
    OpenMenu(game);
    auto& ads = LocalServices::Of(game.Session())->Ads();
    const float banner = ads.BannerHeightPixels();
    ASSERT_TRUE(AdsManager::Instance()->isBannerShown);
    ASSERT_TRUE(game.At("AdBanner").ActiveSelf()) << "the banner is on the screen";
    EXPECT_FLOAT_EQ(game.At("Canvas").LocalPosition().y, banner) << "lifted by the banner's height";
    EXPECT_FLOAT_EQ(AreaOf(game.At("AdBanner")).high.y, banner);

    auto shown = Shoot(game, std::string("main_banner_") + GetParam().name);
    // The banner's own pixels end where it ends: without it, the screen
    // changes below that line and nowhere above it.
    game.At("AdBanner").SetActive(false);
    // Rendered while the banner object is off, then the banner is switched back on, so the two
    // pictures differ by the banner alone and the checks below see the screen as it was.
    auto withoutBanner = RenderScreen(game.GetWorld(), nullptr);
    game.At("AdBanner").SetActive(true);
    ASSERT_TRUE(shown && withoutBanner);
    // More than 1000 changed pixels prove that the banner was really drawn; without this the check
    // that nothing changes above it could pass on a blank banner.
    EXPECT_GT(DifferingPixels(shown.get(), withoutBanner.get(), {{0, 0}, {1080, banner}}), 1000);
    // Starts one pixel above the edge, since a banner's height need not be whole: at 236.25 one
    // row of pixels is only partly covered.
    EXPECT_EQ(DifferingPixels(shown.get(), withoutBanner.get(), {{0, banner + 1}, {1080, 1920}}), 0);

    auto controls = VisibleControls(game);
    // Keeps the loop below from passing on an empty or nearly empty list.
    EXPECT_GT(controls.size(), 8u);
    for (auto& [path, area] : controls) {
        EXPECT_GE(area.low.y, banner) << path << " sits under the banner";
        EXPECT_LE(area.high.y, 1920) << path << " is pushed off the top";
    }
    // A phone's status bar and notch take the top 24 dp: the lifted title
    // must stay below them.
    const float statusBar = 24 * game.GetWorld().Device().dpi / 160.0f;
    for (const char* title : {"Canvas/MainMenu/Logo/Title", "Canvas/MainMenu/Logo/TitleShadow"})
        EXPECT_LE(AreaOf(game.At(title)).high.y, 1920 - statusBar) << title << " reaches under the status bar";
}

INSTANTIATE_TEST_SUITE_P(
    Languages, BannerLiftTest, ::testing::Values(LanguageCase{"en"}, LanguageCase{"de"}, LanguageCase{"ru"}), CaseName());

TEST(BannerLift, AFailedBannerLeavesTheMenuWhereTheSceneHasIt)
{
    Harness game;
    ASSERT_TRUE(game.Start());
    // Set before the wait, so that it is in force when the banner is asked for.
    LocalServices::Of(game.Session())->Ads().Simulation().failBannerLoads = true;
    // Well past the 3.4 seconds that Splash waits before it loads the menu, so the banner has had
    // time to fail.
    ASSERT_TRUE(game.Wait(6.8));
    ASSERT_EQ(game.GetWorld().ActiveSceneName(), "Main");
    EXPECT_FALSE(AdsManager::Instance()->isBannerShown);
    EXPECT_EQ(game.At("Canvas").LocalPosition().y, 0);
}

// A level's typed-answer field may hide the banner while the keyboard is up
// and bring it back after: scene data binds the detectors' own operations.
class DetectorBannerTest : public ::testing::TestWithParam<const char*> { };

TEST_P(DetectorBannerTest, ItsOperationsHideAndShowTheAdsManagersBanner)
{
    Harness game;
    OpenMenu(game);
    World& world = game.GetWorld();
    // The detector is found by name, created through its type and driven through its operations,
    // the way scene data reaches it, so a missing registration fails here as well.
    const ComponentType* type = world.Types().Find(std::string_view(GetParam()));
    ASSERT_NE(type, nullptr);
    const OperationInfo* hide = type->FindOperation("HideBanner");
    const OperationInfo* show = type->FindOperation("ShowBanner");
    // Both are called through pointers below, so the test has to stop here if either is missing.
    ASSERT_TRUE(hide && show) << GetParam() << " offers both to scene data";
    Component& detector = type->create(world.CreateObject("Answer"));
    ASSERT_TRUE(game.At("AdBanner").ActiveSelf());

    hide->call(detector, {});
    ASSERT_TRUE(game.Frames(1));
    EXPECT_FALSE(game.At("AdBanner").ActiveSelf());
    EXPECT_TRUE(AdsManager::Instance()->isBannerShown) << "hiding leaves the flag as it was";

    show->call(detector, {});
    ASSERT_TRUE(game.Frames(1));
    EXPECT_TRUE(game.At("AdBanner").ActiveSelf());
}

// The parameter is a bare string without a name member, so the lambda turns it into the test's
// name.
INSTANTIATE_TEST_SUITE_P(TypedAnswers, DetectorBannerTest, ::testing::Values("InputDetection", "TextInputDetection"),
    [](const auto& detector) { return std::string(detector.param); });

// ---- the loading overlay --------------------------------------------------

struct OverlayTest : ::testing::Test {
    // The order of these two members matters: the harness is given this folder when it is
    // constructed, and being destroyed first it is gone before the folder is.
    TemporaryFolder profile{"outwit-overlay"};
    Harness game{HarnessOptions{.profile = profile.Path()}};

    void SetUp() override
    {
        // The harness exists by now but has not started, so the game still reads the seeded
        // language.
        SeedProfile(profile.Path(), {{"language", std::string("en")}});
        ASSERT_TRUE(game.Start());
        ASSERT_TRUE(game.Wait(6.8));
        ASSERT_EQ(game.GetWorld().ActiveSceneName(), "Main");
        // The tests of this fixture begin with the start advert open; closing it is their first
        // advert closed.
        ASSERT_TRUE(game.Find("AdOverlay/Close")) << "the start advert is up";
    }
    FakeLoading& Loading() { return *FakeLoading::Instance(); }
    bool OverlayShown() { return Loading().IsOverlayShown(); }
    // The assertion returns from this helper only: a failed step marks the test as failed, and the
    // test goes on with its next line.
    void Step(const char* json) { ASSERT_TRUE(game.Do(json)); }
};

TEST_F(OverlayTest, ItCoversTheGameInTheBackgroundOnlyOnceAnAdvertHasClosed)
{
    // Drawn above every scene and the banner, below a full-screen advert.
    EXPECT_GT(game.On<Canvas>("FakeLoading").sortOrder, game.On<Canvas>("AdBanner").sortOrder);
    EXPECT_LT(game.On<Canvas>("FakeLoading").sortOrder, game.On<Canvas>("AdOverlay").sortOrder);
    // The start advert is still open here, so going to the background and back must not bring the
    // overlay up.
    Step(R"({"pause": true})");
    Step(R"({"resume": true})");
    EXPECT_FALSE(OverlayShown()) << "no advert has closed yet";

    ASSERT_TRUE(game.Tap("AdOverlay/Close"));
    ASSERT_TRUE(game.Frames(1));
    // Closing the advert only arms the overlay; it is the next pause that shows it.
    EXPECT_TRUE(FakeLoading::Instance()->showFakeLoading);
    EXPECT_FALSE(OverlayShown());

    Step(R"({"pause": true})");
    EXPECT_TRUE(OverlayShown());
    // The wait ends although game time stands still, because RunFor also counts the seconds spent
    // in the background.
    Step(R"({"wait": 5})");
    EXPECT_TRUE(OverlayShown()) << "game time stands still in the background";
    Step(R"({"resume": true})");
    // The two waits bracket the overlay's one second: still up at 0.9 seconds, gone at 1.1.
    Step(R"({"wait": 0.9})");
    EXPECT_TRUE(OverlayShown());
    Step(R"({"wait": 0.2})");
    EXPECT_FALSE(OverlayShown()) << "gone one second after the app came back";
}

TEST_F(OverlayTest, AnAdvertClosingTakesItAwayAtOnce)
{
    ASSERT_TRUE(game.Tap("AdOverlay/Close"));
    ASSERT_TRUE(game.Wait(1.5));  // the rewarded video has loaded
    // More than a question: with a video loaded the call also opens it, as the check on the
    // showing advert confirms.
    AdsManager::Instance()->IsVideoRewardAvailable("hint");
    ASSERT_TRUE(game.Frames(2));
    ASSERT_TRUE(LocalServices::Of(game.Session())->Ads().IsAdvertShowing());
    Step(R"({"pause": true})");
    Step(R"({"resume": true})");
    ASSERT_TRUE(OverlayShown());
    // Taken after the resume. Less than half a second may pass until the overlay is gone, which
    // rules out its one-second timer as the cause.
    const double back = Time::GameTime();
    ASSERT_TRUE(LocalServices::Of(game.Session())->Ads().CloseEarly());
    ASSERT_TRUE(game.Frames(2));
    EXPECT_FALSE(OverlayShown());
    EXPECT_LT(Time::GameTime() - back, 0.5);
    EXPECT_TRUE(game.At("AdBanner").ActiveSelf()) << "the banner stays after a video";
}

TEST_F(OverlayTest, WithTheGameStoppedTheRealClockTakesItAway)
{
    ASSERT_TRUE(game.Tap("AdOverlay/Close"));
    // With game time stopped, a timer on the game clock would leave the overlay up for good.
    Time::SetTimeScale(0);
    Step(R"({"pause": true})");
    Step(R"({"resume": true})");
    EXPECT_TRUE(OverlayShown());
    // Counted in frames because a wait in seconds cannot pass at time scale 0. At 60 frames a
    // second, 50 frames are about 0.83 seconds and the 15 below bring it to about 1.08, either
    // side of the one second.
    Step(R"({"frames": 50})");
    EXPECT_TRUE(OverlayShown());
    Step(R"({"frames": 15})");
    EXPECT_FALSE(OverlayShown());
    Time::SetTimeScale(1);
}

// ---- start-up -------------------------------------------------------------

TEST(StartUpProgress, TheBarFillsForSixSecondsThenTheStartUpSceneLoads)
{
    Harness game;
    ASSERT_TRUE(game.Start("Intro")) << game.StartFailure();
    auto& bar = game.On<Image>("Canvas/ProgressTrack/ProgressBar");
    // Just short of the 0.2 seconds for which the bar holds still.
    ASSERT_TRUE(game.Wait(0.19));
    EXPECT_EQ(bar.fillAmount, 0) << "a moment passes before the bar moves";
    // Brings the clock to 3.2 seconds: 0.2 of standing still and 3 of the 6 seconds of filling,
    // hence half a bar.
    ASSERT_TRUE(game.Wait(3.2 - 0.19));
    EXPECT_NEAR(bar.fillAmount, 0.5, 0.01);
    ASSERT_TRUE(game.Wait(3.5));
    // Stays negative if the scene is never loaded, so the first check below fails instead of
    // passing on a stale time.
    double loadedAt = -1;
    for (auto& record : game.TraceLog().Records())
        if (record.kind == "scene" && record.text == "Splash")
            loadedAt = record.time;
    EXPECT_GT(loadedAt, 6.2) << "the bar takes 0.2 + 6 seconds";
    // One frame of 1/60 second is allowed after the bar is full, plus a little for rounding.
    EXPECT_LE(loadedAt, 6.2 + 1.0 / 60 + 1e-9) << "and the start-up scene comes in the first frame after";
}

struct StartCase {
    const char* name;
    const char* scene;
    double seconds;  // run until then
    const char* reached;
};

class PersistentOnceTest : public ::testing::TestWithParam<StartCase> { };

// Counts components of a type on every loaded object, inactive ones included.
template<typename T>
int Count()
{
    int count = 0;
    // Adds one for an object that has the component, so the result is a number of objects: two
    // components of the type on one object would count once.
    Scenes::ForEachObject([&](SceneObject& object) { count += object.GetComponent<T>() != nullptr; }, true);
    return count;
}

TEST_P(PersistentOnceTest, EveryPersistentObjectExistsOnceHoweverTheGameStarts)
{
    Harness game;
    ASSERT_TRUE(game.Start(GetParam().scene)) << game.StartFailure();
    ASSERT_TRUE(game.Wait(GetParam().seconds));
    EXPECT_EQ(game.GetWorld().ActiveSceneName(), GetParam().reached);
    EXPECT_EQ(Count<GlobalVariables>(), 1);
    EXPECT_EQ(Count<AudioManager>(), 1);
    EXPECT_EQ(Count<AdsManager>(), 1);
    EXPECT_EQ(Count<LocalizationManager>(), 1);
    EXPECT_EQ(Count<FakeLoading>(), 1);
    int music = 0;
    Scenes::ForEachObject(
        [&](SceneObject& object) {
            // A looping player is taken for music; players of single sounds do not loop and are
            // not counted.
            if (auto* player = object.GetComponent<AudioPlayer>(); player && player->loop)
                ++music;
        },
        true);
    EXPECT_EQ(music, 1) << "one music player";
}

// The times leave room for the whole way to the scene expected. Splash needs 3.4 seconds, so 4 is
// enough; Intro takes about 6.2 and then goes through Splash, some 9.6 in all, so 10.5.
INSTANTIATE_TEST_SUITE_P(Ways, PersistentOnceTest,
    ::testing::Values(StartCase{"StartUpScene", "Splash", 4, "Main"}, StartCase{"ProgressScreen", "Intro", 10.5, "Main"},
        StartCase{"Menu", "Main", 1, "Main"}, StartCase{"Level", "Level1", 1, "Level1"}),
    CaseName());

// ---- analytics ------------------------------------------------------------

struct Logged {
    std::string name;
    std::string parameter;
    int value;
    // Lets the whole list of events be compared at once, order included.
    friend bool operator==(const Logged&, const Logged&) = default;
};

// GoogleTest finds this by argument lookup and uses it when a comparison fails, so an event reads
// as "level_begin level_id=1"; the value is left out when there is no parameter.
void PrintTo(const Logged& e, std::ostream* out)
{
    *out << e.name << (e.parameter.empty() ? "" : " " + e.parameter + "=" + std::to_string(e.value));
}

TEST(AnalyticsCatalogue, APlayedSessionLogsEachCatalogueEventOncePerOccurrenceWithItsParameter)
{
    TemporaryFolder profile{"outwit-analytics"};
    SeedProfile(profile.Path(), {{"language", std::string("en")}, {"LivesAmount", 3}});
    Harness game{HarnessOptions{.profile = profile.Path()}};
    ASSERT_TRUE(game.Start());
    Script script = Script::FromFile(scripts / "analytics_session.json");
    ASSERT_TRUE(script.IsValid()) << (script.Errors().empty() ? "" : script.Errors().front().Describe());
    auto played = game.Play(script);
    ASSERT_TRUE(played) << played.Message();

    std::vector<Logged> logged;
    for (auto& event : LocalServices::Of(game.Session())->Analytics().Events())
        logged.push_back({event.name, event.parameter, event.value});
    // The order and the number of events both count: one sent twice, or sent too early, fails the
    // comparison. Events without a parameter carry the value 0.
    const std::vector<Logged> expected = {
        {"time_reward_claimed", "", 0},
        {"video_life_called", "", 0},
        {"video_life_rewarded", "", 0},
        {"video_hint_called", "", 0},
        {"video_hint_rewarded", "", 0},
        {"level_begin", "level_id", 1},
        {"level_skiped", "level_id", 1},
        {"level_begin", "level_id", 2},
    };
    EXPECT_EQ(logged, expected);

    // The catalogue is checked both ways: here each entry must have been sent in the session, and
    // in the next loop each event sent must have an entry with the same parameter name.
    for (auto& entry : analyticsCatalogue) {
        bool seen = false;
        for (auto& event : logged)
            seen = seen || event.name == entry.name;
        EXPECT_TRUE(seen) << entry.name << " never sent";
    }
    for (auto& event : logged) {
        auto entry
            = std::find_if(analyticsCatalogue.begin(), analyticsCatalogue.end(), [&](auto& e) { return e.name == event.name; });
        // Stops before the iterator is read in the next line, since an end iterator has no entry
        // behind it.
        ASSERT_NE(entry, analyticsCatalogue.end()) << event.name << " is not in the catalogue";
        EXPECT_EQ(entry->parameter, event.parameter) << event.name;
    }

    // The profile's log holds the same, one line each.
    std::ifstream file(profile.Path() / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    // Fatal, because front() and back() below need at least one line.
    ASSERT_EQ(lines.size(), expected.size());
    EXPECT_EQ(lines.front(), R"({"event":"time_reward_claimed"})");
    EXPECT_EQ(lines.back(), R"({"event":"level_begin","level_id":2})");
}

struct ServiceCase {
    const char* name;
    bool available;
};

class AnalyticsStartupTest : public ::testing::TestWithParam<ServiceCase> { };

TEST_P(AnalyticsStartupTest, CollectionIsSwitchedOnOnlyWhenTheServiceIsAvailable)
{
    Harness game;
    ASSERT_TRUE(game.Start());
    auto& analytics = LocalServices::Of(game.Session())->Analytics();
    // Switched off by hand first, so that collection found on afterwards can only have been
    // switched on in the frames below.
    analytics.SetCollectionEnabled(false);
    analytics.available = GetParam().available;
    ASSERT_TRUE(game.Frames(3));
    EXPECT_EQ(analytics.CollectionEnabled(), GetParam().available);
    // The error must appear exactly when the service is unavailable; a report while it is
    // available fails the test too.
    bool reported = false;
    for (auto& record : game.TraceLog().Records())
        reported = reported || (record.kind == "error" && record.text.find("analytics") != std::string::npos);
    EXPECT_EQ(reported, !GetParam().available);
}

INSTANTIATE_TEST_SUITE_P(Services, AnalyticsStartupTest,
    ::testing::Values(ServiceCase{"Available", true}, ServiceCase{"Unavailable", false}), CaseName());
}

namespace {
// Counts the log records whose text equals the line exactly. The tests read the number of load
// requests from it, as each request logs one line.
int LogLines(Harness& game, const std::string& line)
{
    int count = 0;
    for (auto& record : game.TraceLog().Records())
        count += record.kind == "log" && record.text == line;
    return count;
}

// After failed loads: an interstitial is asked for again at its next show
// attempt, the video only when a video closes, a banner never.
TEST(AdvertReloads, FailedAdvertsAreAskedForAgainOnlyAsTheRulesSay)
{
    Harness game;
    ASSERT_TRUE(game.Start());
    auto& settings = LocalServices::Of(game.Session())->Ads().Simulation();
    // The failures are set right after the start, before the wait in which the adverts are asked
    // for.
    settings.failInterstitialLoads = settings.failVideoLoads = settings.failBannerLoads = true;
    ASSERT_TRUE(game.Wait(6));
    ASSERT_EQ(game.GetWorld().ActiveSceneName(), "Main");
    // The start interstitial, the level one, and the start one again when it was due.
    EXPECT_EQ(LogLines(game, "Ads: interstitial loading"), 3);
    EXPECT_EQ(LogLines(game, "Ads: rewarded video loading"), 1);
    EXPECT_EQ(LogLines(game, "Ads: banner loading"), 1);

    AdsManager& ads = *AdsManager::Instance();
    // Asks for a video after its load has failed; the count further down must still be 1, so the
    // request starts no new load.
    ads.IsVideoRewardAvailable("hint");
    for (int finished = 1; finished <= 6; ++finished)
        ads.ShowInterstitailOnLevelFinished();
    // Gives a load that was wrongly asked for the time to reach the log before the count is read.
    ASSERT_TRUE(game.Wait(2));
    EXPECT_EQ(LogLines(game, "Ads: interstitial loading"), 3) << "six finished levels try nothing";
    // The seventh finished level is the first at which an interstitial is due, and this attempt to
    // show one asks for the load that failed before.
    ads.ShowInterstitailOnLevelFinished();
    ASSERT_TRUE(game.Wait(2));
    EXPECT_EQ(LogLines(game, "Ads: interstitial loading"), 4) << "the seventh asks for the failed one again";
    EXPECT_EQ(LogLines(game, "Ads: rewarded video loading"), 1) << "no video for the rest of the run";
    EXPECT_EQ(LogLines(game, "Ads: banner loading"), 1);
    EXPECT_EQ(game.At("Canvas").LocalPosition().y, 0) << "no banner, no lift";
}
}

// The shared video lives as long as the service; a manager that has gone must
// hear none of its events, or a late reward would reach freed memory.
TEST(AdvertListeners, AGoneManagerHearsNothingFromTheSharedVideo)
{
    Harness game;
    ASSERT_TRUE(game.Start());
    // One second keeps the game in the start-up scene, as the menu comes after 3.4, and the
    // manager is already there.
    ASSERT_TRUE(game.Wait(1));
    RewardedVideoAd& video = LocalServices::Of(game.Session())->Ads().SharedRewardedVideo();
    ASSERT_NE(AdsManager::Instance(), nullptr);
    // Set up so that a manager still listening would grant a hint on the reward sent below;
    // otherwise an unchanged count would prove nothing.
    AdsManager::Instance()->rewardType = "hint";
    int hints = GlobalVariables::Instance()->hintAmount;
    // Compared as a difference, since other listeners may be attached to the shared video: exactly
    // one must go with the manager.
    std::size_t listeners = video.events.ListenerCount();

    game.At("AdsManager").Destroy();
    // The object is gone after a frame, so the checks on the instance and the listeners come after
    // it.
    ASSERT_TRUE(game.Frames(1));
    EXPECT_EQ(AdsManager::Instance(), nullptr);
    EXPECT_EQ(video.events.ListenerCount(), listeners - 1);
    // The reward is sent by hand, as if a video had finished after the manager was gone.
    // GlobalVariables, which holds the count, is still alive to be read.
    video.events.Invoke(AdEvent{.kind = AdEventKind::Rewarded, .message = "", .rewardType = "hint", .rewardAmount = 1});
    EXPECT_EQ(GlobalVariables::Instance()->hintAmount, hints);
}
