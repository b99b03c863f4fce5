// The simulated ad network: load delays and failures, the full-screen advert
// that blocks the game until closed, the rewarded video's reward, the banner
// strip, events that always arrive in a later frame, and lifetimes that end
// in any order.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "CaseName.h"
#include "TestWorld.h"
#include "engine/LocalAds.h"
#include "engine/PointerDispatch.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"

namespace {
// The switch has no default label, so a kind added to the enum falls through to the "?" below, and
// a compiler that warns about unhandled enumerators can point here.
const char* KindName(AdEventKind kind)
{
    switch (kind) {
    case AdEventKind::Loaded:
        return "Loaded";
    case AdEventKind::FailedToLoad:
        return "FailedToLoad";
    case AdEventKind::Opening:
        return "Opening";
    case AdEventKind::Started:
        return "Started";
    case AdEventKind::Rewarded:
        return "Rewarded";
    case AdEventKind::Closed:
        return "Closed";
    case AdEventKind::LeftApplication:
        return "LeftApplication";
    }
    return "?";
}

using Events = std::vector<std::string>;

// A scene builder that accepts any scene name and succeeds with no objects, so a test can change
// scenes without describing their contents.
Result<std::vector<std::unique_ptr<SceneObject>>> EmptyScene(World&, const std::string&)
{
    return std::vector<std::unique_ptr<SceneObject>>{};
}

// Climbs to the topmost ancestor, so a hit on any child of an advert can be compared with the
// advert's root. An object without a parent is its own root, and null gives null.
SceneObject* RootOf(SceneObject* object)
{
    while (object && object->Parent())
        object = object->Parent();
    return object;
}

// Shared by most of the tests here: one simulated world, one ad service on it, and one log into
// which every advert passed to Listen writes. Tests act, advance the world by frames, then compare
// the log. Time is counted as 60 frames to the second, so a 0.5 second delay is 30 frames.
struct LocalAdsTest : ::testing::Test {
    // Declared before the service because the service is built on this world; members are
    // destroyed in reverse order, so the service also goes first.
    TestWorld test;
    LocalAdsService ads{test.world};
    Events events;  // "Kind@frame"
    // Overwritten by each event heard, so it holds the message or reward of the newest one only.
    AdEvent lastEvent;

    LocalAdsTest() { test.Frames(1); }

    // Records the kind together with the frame in which the listener ran, which is how tests tell
    // a deferred event from one raised inside a call. The listener captures the fixture and stays
    // on the advert. Listening to several adverts mixes their events in one list, with nothing to
    // tell which advert sent them.
    void Listen(AdEvents& adEvents)
    {
        adEvents.AddListener([this](const AdEvent& event) {
            events.push_back(std::string(KindName(event.kind)) + "@" + std::to_string(test.world.FrameCount()));
            lastEvent = event;
        });
    }
    // The kinds alone, for tests that care about order and count only.
    Events Kinds() const
    {
        Events kinds;
        // Cuts each entry at the '@', so "Opening@62" becomes "Opening".
        for (auto& event : events)
            kinds.push_back(event.substr(0, event.find('@')));
        return kinds;
    }
    long Frame() const { return test.world.FrameCount(); }
    std::string At(const char* kind, long frame) const { return std::string(kind) + "@" + std::to_string(frame); }

    // Press and release are both queued before a single frame, which handles the whole click. An
    // advert event caused by the click is therefore not in the log yet when this returns; it takes
    // one more frame.
    void Click(Vector2 point)
    {
        test.world.Input().Press(0, point);
        test.world.Input().Release(0, point);
        test.Frames(1);
    }
    SceneObject* Overlay() const { return test.world.FindByPath("AdOverlay"); }
    // The close button exists from the moment the advert is shown but starts inactive, so tests
    // check ActiveSelf and not just for null.
    SceneObject* CloseButton() const { return test.world.FindByPath("AdOverlay/Close"); }
    Vector2 ScreenCentre() const { return test.world.Configuration().screenSize * 0.5f; }

    // Hands over an advert that is ready to show, with the log emptied so that a test sees only
    // what follows. Clearing also drops events of adverts loaded earlier. The caller owns the
    // advert.
    std::unique_ptr<InterstitialAd> LoadedInterstitial()
    {
        auto ad = ads.CreateInterstitial("unit-interstitial");
        Listen(ad->events);
        ad->Load({});
        // 61 frames is one frame more than a second, enough for the default load delay.
        test.Frames(61);
        // EXPECT and not ASSERT, because googletest's fatal assertions return without a value and
        // so compile only in functions that return void.
        EXPECT_TRUE(ad->IsLoaded());
        events.clear();
        return ad;
    }
    // The same preparation for the rewarded video, but the service keeps the object and only a
    // reference is returned. Each call adds another listener to that one object, so a second call
    // in a test would log every event twice.
    RewardedVideoAd& LoadedVideo()
    {
        auto& video = ads.SharedRewardedVideo();
        Listen(video.events);
        video.Load({}, "unit-video");
        test.Frames(61);
        EXPECT_TRUE(video.IsLoaded());
        events.clear();
        return video;
    }
};

// --- loading ---------------------------------------------------------------

enum class Format { Interstitial, Video, Banner };

struct LoadCase {
    const char* name;
    Format format;
    bool fail;
    // The kind of the single event expected, as KindName spells it.
    const char* answer;
    const char* logLine;
};

class LocalAdsLoadTest
    : public LocalAdsTest
    , public ::testing::WithParamInterface<LoadCase> { };

TEST_P(LocalAdsLoadTest, AnswersOnceAfterTheDelay)
{
    const LoadCase& c = GetParam();
    // Half a second is 30 frames, the figure the timing checks below are built on.
    ads.Simulation().loadDelaySeconds = 0.5;
    // Only the format under test is made to fail, so a service that read another format's switch
    // would give the wrong answer.
    ads.Simulation().failInterstitialLoads = c.fail && c.format == Format::Interstitial;
    ads.Simulation().failVideoLoads = c.fail && c.format == Format::Video;
    ads.Simulation().failBannerLoads = c.fail && c.format == Format::Banner;

    std::unique_ptr<InterstitialAd> interstitial;
    std::unique_ptr<BannerAd> banner;
    std::function<void()> load;
    // Stays false for the banner, whose case below does not replace it; the final check on
    // isLoaded allows for that.
    std::function<bool()> isLoaded = [] { return false; };
    switch (c.format) {
    case Format::Interstitial:
        interstitial = ads.CreateInterstitial("unit");
        Listen(interstitial->events);
        // The lambdas hold references to the locals above, which are declared first and so are
        // still alive whenever load or isLoaded is called.
        load = [&] { interstitial->Load({}); };
        isLoaded = [&] { return interstitial->IsLoaded(); };
        break;
    case Format::Video:
        Listen(ads.SharedRewardedVideo().events);
        load = [&] { ads.SharedRewardedVideo().Load({}, "unit"); };
        isLoaded = [&] { return ads.SharedRewardedVideo().IsLoaded(); };
        break;
    case Format::Banner:
        banner = ads.CreateBanner("unit", BannerPosition::Bottom);
        Listen(banner->events);
        load = [&] { banner->Load({}); };
        break;
    }

    long start = Frame();
    load();
    // A second request while the first is under way gets no second answer.
    test.Frames(10);
    // Ten frames in. If this call restarted the delay, the answer would come at start + 40 instead
    // of start + 30.
    load();
    // 10 + 19 = 29 frames have passed, the last frame in which silence is required.
    test.Frames(19);
    EXPECT_TRUE(events.empty()) << "answered before the delay";
    EXPECT_FALSE(isLoaded());
    test.Frames(120);
    // Comparing the whole list checks the frame and the count together: the extra 120 frames leave
    // ample time for a second answer, which would add an entry.
    EXPECT_EQ(events, Events{At(c.answer, start + 30)});
    if (c.fail) {
        EXPECT_EQ(lastEvent.message, "No fill");
    }
    EXPECT_EQ(isLoaded(), !c.fail && c.format != Format::Banner);
    EXPECT_TRUE(test.world.TraceLog().Contains("log", c.logLine));
}

INSTANTIATE_TEST_SUITE_P(Formats, LocalAdsLoadTest,
    ::testing::Values(LoadCase{"InterstitialLoads", Format::Interstitial, false, "Loaded", "Ads: interstitial loaded"},
        LoadCase{"InterstitialFails", Format::Interstitial, true, "FailedToLoad", "Ads: interstitial failed to load: No fill"},
        LoadCase{"VideoLoads", Format::Video, false, "Loaded", "Ads: rewarded video loaded"},
        LoadCase{"VideoFails", Format::Video, true, "FailedToLoad", "Ads: rewarded video failed to load: No fill"},
        LoadCase{"BannerLoads", Format::Banner, false, "Loaded", "Ads: banner loaded"},
        LoadCase{"BannerFails", Format::Banner, true, "FailedToLoad", "Ads: banner failed to load: No fill"}),
    CaseName());

TEST_F(LocalAdsTest, LoadsWorkBeforeInitializeAndInitializeRecordsTheApplication)
{
    auto ad = LoadedInterstitial();
    // Initialize comes after a finished load on purpose: it has to store the id without discarding
    // the advert already loaded.
    ads.Initialize("app-123");
    EXPECT_EQ(ads.ApplicationId(), "app-123");
    EXPECT_TRUE(ad->IsLoaded());
}

// --- the interstitial on the screen ------------------------------------------

TEST_F(LocalAdsTest, InterstitialCoversTheScreenUntilClosedAfterTheCountdown)
{
    // A game button under the advert, to prove that the advert takes its clicks.
    auto& game = test.world.CreateObject("Game");
    game.AddComponent<Canvas>();
    auto& gameButton = test.world.CreateObject("Button", &game);
    gameButton.SetLocalPosition({540, 960, 0});
    gameButton.SetSize({1080, 1920});
    gameButton.AddComponent<Image>();
    int gameClicks = 0;
    gameButton.AddComponent<Button>().onClick.AddListener([&] { ++gameClicks; });

    // The frame arithmetic of this test counts from shownAt. One frame delivers Opening, two
    // clicks take a frame each, and 176 more reach shownAt + 179, where the close button must
    // still be hidden. The next frame, shownAt + 180, completes the three seconds and must reveal
    // it.
    auto ad = LoadedInterstitial();
    long shownAt = Frame();
    ad->Show();
    EXPECT_TRUE(events.empty()) << "Opening raised inside Show";
    // Showing uses the loaded advert up at once, so a new Load is needed before it can be shown
    // again.
    EXPECT_FALSE(ad->IsLoaded());
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_TRUE(Overlay()->IsPersistent());
    ASSERT_NE(CloseButton(), nullptr);
    EXPECT_FALSE(CloseButton()->ActiveSelf());

    std::vector<UiHit> hits;
    test.world.Pointers().Query(ScreenCentre(), hits);
    ASSERT_FALSE(hits.empty());
    // The query reaches the game button as well, which fills the same area; the first hit is the
    // one on top and has to belong to the advert.
    EXPECT_EQ(RootOf(hits.front().object), Overlay());

    test.Frames(1);
    EXPECT_EQ(events, Events{At("Opening", shownAt + 1)});

    // Before the countdown ends, even the place of the close button is advert.
    Click(ScreenCentre());
    // The position is read while the button is hidden and kept, so the same point can be clicked
    // before and after the countdown.
    Vector2 closeAt = CloseButton()->Position().XY();
    Click(closeAt);
    EXPECT_FALSE(ads.Close());
    EXPECT_EQ(gameClicks, 0);
    EXPECT_NE(Overlay(), nullptr);

    // 3 * 60 - 4 = 176: the three frames already spent and the one still to come make up the 180.
    test.Frames(3 * 60 - 4);
    EXPECT_FALSE(CloseButton()->ActiveSelf()) << "close button before the countdown ended";
    test.Frames(1);
    EXPECT_TRUE(CloseButton()->ActiveSelf());
    // Both early clicks landed on the advert, the second because an inactive close button takes no
    // clicks, so each gave a LeftApplication.
    const Events beforeClosing{"Opening", "LeftApplication", "LeftApplication"};
    EXPECT_EQ(Kinds(), beforeClosing);

    Click(closeAt);
    long closedAt = Frame();
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(Kinds(), beforeClosing) << "Closed raised inside the click";
    // A full second and not a single frame, so that a repeated Closed would show up in the list.
    test.Frames(60);
    EXPECT_EQ(events.back(), At("Closed", closedAt + 1));
    EXPECT_EQ(Kinds(), (Events{"Opening", "LeftApplication", "LeftApplication", "Closed"}));
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_FALSE(ads.IsAdvertShowing());

    Click(ScreenCentre());
    EXPECT_EQ(gameClicks, 1) << "the game stays blocked after the advert closed";

    ad->Load({});
    test.Frames(61);
    EXPECT_TRUE(ad->IsLoaded());
}

// A click is handled in one frame and reported in the next. Meanwhile the service records the unit
// id and writes a log line, while the device receives no request and the advert stays open.
TEST_F(LocalAdsTest, ClickingTheAdvertBodyLeavesTheApplicationWithoutOpeningAnything)
{
    auto ad = LoadedInterstitial();
    ad->Show();
    test.Frames(1);
    Click(test.world.FindByPath("AdOverlay/Body")->Position().XY());
    EXPECT_EQ(Kinds(), Events{"Opening"}) << "LeftApplication raised inside the click";
    test.Frames(1);
    EXPECT_EQ(Kinds(), (Events{"Opening", "LeftApplication"}));
    EXPECT_EQ(ads.ClickedAdverts(), std::vector<std::string>{"unit-interstitial"});
    EXPECT_TRUE(test.world.TraceLog().Contains("log", "Ads: Advert clicked"));
    EXPECT_TRUE(test.world.Device().Requests().empty());
    EXPECT_TRUE(ads.IsAdvertShowing()) << "the advert stays up for the player's return";
}

// Covers three refusals: an advert that was never loaded, one already on the screen, and a loaded
// one while another is showing. A refused Show raises no event and leaves the loaded state alone.
TEST_F(LocalAdsTest, ShowDoesNothingUnlessAnAdvertIsLoadedAndTheScreenIsFree)
{
    auto unloaded = ads.CreateInterstitial("unloaded");
    Listen(unloaded->events);
    unloaded->Show();
    test.Frames(5);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_TRUE(events.empty());

    auto first = LoadedInterstitial();
    auto second = LoadedInterstitial();
    first->Show();
    first->Show();
    second->Show();
    test.Frames(5);
    EXPECT_EQ(Kinds(), Events{"Opening"});
    EXPECT_TRUE(second->IsLoaded()) << "a refused Show must not use the advert up";
    std::size_t overlays = 0;
    // The roots are counted because a lookup by path returns a single object and would not reveal
    // a second overlay of the same name.
    for (SceneObject* root : test.world.Roots())
        overlays += root->Name() == "AdOverlay";
    EXPECT_EQ(overlays, 1u);
}

TEST_F(LocalAdsTest, AdvertsRunOnRealTimeWhileTheGameIsPaused)
{
    // Set before the load, so the load delay as well as the close countdown has to advance with
    // game time stopped.
    test.world.SetTimeScale(0);
    auto ad = LoadedInterstitial();
    ad->Show();
    test.Frames(3 * 60 + 1);
    EXPECT_TRUE(ads.Close());
    test.Frames(1);
    EXPECT_EQ(Kinds(), (Events{"Opening", "Closed"}));
}

// --- the rewarded video ----------------------------------------------------

struct VideoCase {
    const char* name;
    int framesBeforeLeaving;  // after Show; -1 watches to the end and closes
    // Kinds in order of arrival, without frames.
    Events expected;
};

class LocalAdsVideoTest
    : public LocalAdsTest
    , public ::testing::WithParamInterface<VideoCase> { };

// The reward falls due 300 frames after Show. A negative case watches up to that frame and closes
// with the button; the others leave through CloseEarly, which works before the countdown ends,
// where Close refuses. All cases then share the same closing checks.
TEST_P(LocalAdsVideoTest, RewardsOnlyAVideoWatchedToTheEnd)
{
    RewardedVideoAd& video = LoadedVideo();
    long shownAt = Frame();
    video.Show();
    EXPECT_TRUE(events.empty());
    if (GetParam().framesBeforeLeaving < 0) {
        // 299 frames, one short of the end: the video can't be closed the ordinary way yet.
        test.Frames(5 * 60 - 1);
        EXPECT_FALSE(ads.CanClose());
        EXPECT_FALSE(ads.Close());
        test.Frames(1);
        // The reward arrives in the very frame that completes the five seconds, the same one that
        // reveals the close button. It doesn't wait for the advert to be closed.
        EXPECT_EQ(events.back(), At("Rewarded", shownAt + 5 * 60));
        EXPECT_EQ(lastEvent.rewardType, "coins");
        EXPECT_EQ(lastEvent.rewardAmount, 1);
        EXPECT_TRUE(CloseButton()->ActiveSelf());
        Click(CloseButton()->Position().XY());
    } else {
        test.Frames(GetParam().framesBeforeLeaving);
        EXPECT_TRUE(ads.CloseEarly());
    }
    EXPECT_EQ(Overlay(), nullptr);
    // Ten seconds is twice the length of the video, so a reward still pending after an early exit
    // would have come due and spoiled the list.
    test.Frames(10 * 60);
    EXPECT_EQ(Kinds(), GetParam().expected);
    EXPECT_FALSE(video.IsLoaded());
}

// The cases sit on the edges of the rule. Leaving after 299 frames earns nothing although one more
// would have. Leaving after 0 frames, before any event could be delivered, still has to produce
// Opening and Started ahead of Closed.
INSTANTIATE_TEST_SUITE_P(Endings, LocalAdsVideoTest,
    ::testing::Values(VideoCase{"WatchedAndClosed", -1, {"Opening", "Started", "Rewarded", "Closed"}},
        VideoCase{"LeftAfterTwoSeconds", 2 * 60, {"Opening", "Started", "Closed"}},
        VideoCase{"LeftAFrameBeforeTheReward", 5 * 60 - 1, {"Opening", "Started", "Closed"}},
        VideoCase{"LeftBeforeTheFirstFrame", 0, {"Opening", "Started", "Closed"}}),
    CaseName());

// The shared video is the same object at every request, while interstitials are separate objects
// even for the same unit id.
TEST_F(LocalAdsTest, TheSharedVideoIsOneObjectForTheRun)
{
    EXPECT_EQ(&ads.SharedRewardedVideo(), &ads.SharedRewardedVideo());
    auto first = ads.CreateInterstitial("a");
    auto second = ads.CreateInterstitial("a");
    EXPECT_NE(first.get(), second.get());
}

// --- the banner -------------------------------------------------------------

TEST_F(LocalAdsTest, BannerStripShowsOnlyWhenLoadedAndShown)
{
    auto banner = ads.CreateBanner("unit-banner", BannerPosition::Bottom);
    // Looked up afresh at each use, since the strip may not exist yet or may have been removed; a
    // stored pointer could dangle after Destroy.
    auto strip = [&] { return test.world.FindByPath("AdBanner"); };
    auto visible = [&] { return strip() && strip()->ActiveSelf(); };

    // The request to show is remembered: no second Show follows, yet the strip must appear once
    // the load finishes.
    banner->Show();
    test.Frames(1);
    EXPECT_FALSE(visible()) << "shown before it loaded";
    banner->Load({});
    test.Frames(60);
    ASSERT_TRUE(visible());
    EXPECT_TRUE(strip()->IsPersistent());

    // 1920 pixels at 420 dots per inch are 731 units: a 90-unit banner.
    float height = 90 * test.world.Device().dpi / 160;
    EXPECT_NEAR(ads.BannerHeightPixels(), height, 0.01f);
    EXPECT_EQ(strip()->Size().x, 1080);
    EXPECT_EQ(strip()->Size().y, ads.BannerHeightPixels());
    std::vector<UiHit> hits;
    // Five pixels up from the bottom edge, well within the strip.
    test.world.Pointers().Query({540, 5}, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(RootOf(hits.front().object), strip());
    // The loop relies on Query replacing the contents of hits. A hit left from the first query
    // would belong to the strip and fail the check.
    test.world.Pointers().Query({540, height + 20}, hits);
    for (auto& hit : hits)
        EXPECT_NE(RootOf(hit.object), strip()) << "the strip catches hits above itself";

    // Hide and Show on a loaded banner take effect at once, without a frame in between and without
    // another load.
    banner->Hide();
    EXPECT_FALSE(visible());
    banner->Show();
    EXPECT_TRUE(visible());
    banner->Destroy();
    test.Frames(1);
    EXPECT_EQ(strip(), nullptr);
    // Destroy is final: neither Show nor Load brings the strip back, even after two seconds.
    banner->Show();
    banner->Load({});
    test.Frames(120);
    EXPECT_EQ(strip(), nullptr);
}

// Pixels are units times dpi / 160. At 320 dpi the factor is 2, so 90, 50 and 32 units give 180,
// 100 and 64 pixels, all exact and compared without a tolerance.
TEST_F(LocalAdsTest, BannerHeightFollowsTheSettingAndTheDensity)
{
    // 1920 pixels at 320 dots per inch are 960 units: a 90-unit banner.
    test.world.Device().dpi = 320;
    EXPECT_EQ(ads.BannerHeightPixels(), 180);
    ads.Simulation().bannerHeightDp = 50;
    EXPECT_EQ(ads.BannerHeightPixels(), 100);
    auto banner = ads.CreateBanner("unit-banner", BannerPosition::Bottom);
    banner->Load({});
    banner->Show();
    test.Frames(61);
    // Changed while the strip is on the screen; it has to take the new height within one frame,
    // with no new Load or Show.
    ads.Simulation().bannerHeightDp = 32;
    test.Frames(1);
    EXPECT_EQ(test.world.FindByPath("AdBanner")->Size().y, 64);
}

TEST_F(LocalAdsTest, FailedBannerNeverShows)
{
    ads.Simulation().failBannerLoads = true;
    auto banner = ads.CreateBanner("unit-banner", BannerPosition::Bottom);
    banner->Load({});
    banner->Show();
    test.Frames(120);
    SceneObject* strip = test.world.FindByPath("AdBanner");
    // Either outcome is accepted, no strip at all or an inactive one, so the service is free to
    // choose when it creates the object.
    EXPECT_TRUE(strip == nullptr || !strip->ActiveSelf());
}

TEST_F(LocalAdsTest, ClickingTheBannerReportsTheClickThroughInALaterFrame)
{
    auto banner = ads.CreateBanner("unit-banner", BannerPosition::Bottom);
    Listen(banner->events);
    banner->Load({});
    banner->Show();
    test.Frames(61);
    // Drops the Loaded event so that only the click's events are compared.
    events.clear();
    Click({540, 5});
    EXPECT_TRUE(events.empty());
    test.Frames(1);
    // One click on a banner gives the full sequence in a single later frame, whereas a click on an
    // interstitial gives LeftApplication alone, because that advert is still open.
    EXPECT_EQ(Kinds(), (Events{"Opening", "LeftApplication", "Closed"}));
    EXPECT_EQ(ads.ClickedAdverts(), std::vector<std::string>{"unit-banner"});
}

// --- delivery -----------------------------------------------------------------

enum class Removal { Destroy, Release };
const char* NameOf(Removal removal) { return removal == Removal::Destroy ? "Destroy" : "Release"; }

class LocalAdsRemovalTest
    : public LocalAdsTest
    , public ::testing::WithParamInterface<Removal> { };

// Two kinds of pending work are cut off: a Closed event already queued for the interstitial and a
// load still running for the banner. Both must fall silent whether the advert is destroyed
// explicitly or its owner releases it.
TEST_P(LocalAdsRemovalTest, EventsOfARemovedAdvertAreDropped)
{
    bool heard = false;
    auto ad = ads.CreateInterstitial("unit");
    ad->events.AddListener([&](const AdEvent&) { heard = true; });
    ad->Load({});
    test.Frames(61);
    ad->Show();
    test.Frames(3 * 60 + 1);
    ASSERT_TRUE(ads.Close());
    // Loaded and Opening have already set the flag; from here on only the events to be dropped
    // could set it again.
    heard = false;
    // Closed is queued now; the advert goes before the frame that would raise it.
    auto banner = ads.CreateBanner("unit", BannerPosition::Bottom);
    banner->events.AddListener([&](const AdEvent&) { heard = true; });
    banner->Load({});
    if (GetParam() == Removal::Destroy) {
        ad->Destroy();
        banner->Destroy();
    } else {
        ad.reset();
        banner.reset();
    }
    // Two seconds, longer than the banner's load delay, so an answer that was not cancelled would
    // be heard.
    test.Frames(120);
    EXPECT_FALSE(heard);
}

INSTANTIATE_TEST_SUITE_P(Ways, LocalAdsRemovalTest, ::testing::Values(Removal::Destroy, Removal::Release), CaseName());

// Both adverts are loaded in the same frame with the same delay, so their answers fall due
// together. The first one's handler then deletes the second and shows an advert in the middle of
// delivery. The service must not reach the deleted advert, and Opening must wait for the next
// frame.
TEST_F(LocalAdsTest, HandlersMayShowOrDestroyAdvertsWhileEventsAreDelivered)
{
    auto showing = ads.CreateInterstitial("shows");
    auto doomed = ads.CreateInterstitial("doomed");
    Listen(showing->events);
    long loadedAt = -1;
    showing->events.AddListener([&](const AdEvent& event) {
        if (event.kind == AdEventKind::Loaded) {
            loadedAt = Frame();
            doomed.reset();
            showing->Show();
        }
    });
    bool doomedHeard = false;
    doomed->events.AddListener([&](const AdEvent&) { doomedHeard = true; });
    showing->Load({});
    doomed->Load({});
    // 61 frames for the load and one more for the Opening queued inside the handler.
    test.Frames(62);
    EXPECT_FALSE(doomedHeard);
    EXPECT_EQ(events, (Events{At("Loaded", loadedAt), At("Opening", loadedAt + 1)}));
}

// --- lifetimes ------------------------------------------------------------------

TEST_F(LocalAdsTest, OverlaySurvivesSceneChangesMadeByTheGamesHandlers)
{
    // A builder must be set before any scene can be loaded; the empty one is enough because only
    // the overlay matters here.
    test.world.SetSceneBuilder(EmptyScene);
    ASSERT_TRUE(test.world.LoadSceneNow("Main"));
    auto ad = LoadedInterstitial();
    ad->events.AddListener([&](const AdEvent& event) {
        if (event.kind == AdEventKind::Opening)
            test.world.RequestSceneLoad("Level1");
    });
    ad->Show();
    // The first frame delivers Opening, whose handler asks for the new scene; by the end of the
    // second the scene has changed.
    test.Frames(2);
    EXPECT_EQ(test.world.ActiveSceneName(), "Level1");
    // A second, immediate scene change, so the overlay has to outlast both ways of loading.
    ASSERT_TRUE(test.world.LoadSceneNow("Main"));
    ASSERT_NE(Overlay(), nullptr);
    // With the two frames above this makes 182 since Show, past the 180 of the countdown, so the
    // close button can be clicked.
    test.Frames(3 * 60);
    Click(CloseButton()->Position().XY());
    test.Frames(1);
    EXPECT_EQ(Kinds(), (Events{"Opening", "Closed"}));
}

// The world's objects vanish without the service being told. It has to notice, report Closed once
// and free the screen. The banner has no listener, so the log holds the interstitial's events
// alone.
TEST_F(LocalAdsTest, ClearingTheWorldUnderAnAdvertClosesItAndLaterAdvertsStillShow)
{
    auto ad = LoadedInterstitial();
    auto banner = ads.CreateBanner("unit-banner", BannerPosition::Bottom);
    banner->Load({});
    banner->Show();
    ad->Show();
    // Long enough for the banner to load, but short of the 180 frame countdown, so the Closed
    // event can't come from an ordinary close.
    test.Frames(61);
    ASSERT_NE(test.world.FindByPath("AdBanner"), nullptr);
    test.world.Clear();
    test.Frames(2);
    EXPECT_FALSE(ads.IsAdvertShowing());
    EXPECT_EQ(Kinds(), (Events{"Opening", "Closed"}));

    ad->Load({});
    test.Frames(61);
    ad->Show();
    EXPECT_NE(Overlay(), nullptr);
    banner->Hide();
    // The banner is still loaded after the clear, so hiding and showing it must give a strip again
    // without another Load.
    banner->Show();
    EXPECT_NE(test.world.FindByPath("AdBanner"), nullptr);
}

// The service is held by pointer so that it can be destroyed while the adverts it created are
// still owned here. Its overlay and strip must leave the world, and later calls on the adverts
// must do nothing and raise no event.
TEST(LocalAdsLifetimeTest, AdvertObjectsOutliveTheServiceQuietly)
{
    TestWorld test;
    auto ads = std::make_unique<LocalAdsService>(test.world);
    auto ad = ads->CreateInterstitial("unit");
    auto banner = ads->CreateBanner("unit", BannerPosition::Bottom);
    bool heard = false;
    ad->events.AddListener([&](const AdEvent&) { heard = true; });
    ad->Load({});
    banner->Load({});
    banner->Show();
    test.Frames(61);
    ad->Show();
    test.Frames(1);
    ASSERT_NE(test.world.FindByPath("AdOverlay"), nullptr);
    // Reset because Loaded and Opening have already been heard.
    heard = false;

    ads.reset();
    test.Frames(1);
    EXPECT_EQ(test.world.FindByPath("AdOverlay"), nullptr);
    EXPECT_EQ(test.world.FindByPath("AdBanner"), nullptr);
    ad->Load({});
    ad->Show();
    EXPECT_FALSE(ad->IsLoaded());
    banner->Show();
    banner->Hide();
    banner->Destroy();
    ad->Destroy();
    test.Frames(120);
    EXPECT_FALSE(heard);
}

// The reverse order: the world goes while an advert and a banner are on the screen. The adverts
// are released next and the service last, at the end of the scope, so none of their destructors
// may touch the world's objects.
TEST(LocalAdsLifetimeTest, ServiceOutlivesTheWorld)
{
    auto test = std::make_unique<TestWorld>();
    LocalAdsService ads(test->world);
    auto ad = ads.CreateInterstitial("unit");
    auto banner = ads.CreateBanner("unit", BannerPosition::Bottom);
    ad->Load({});
    banner->Load({});
    banner->Show();
    test->Frames(61);
    ad->Show();
    test->Frames(1);
    test.reset();
    // Holds if no advert counts as showing or if Close refuses. The point is that both calls
    // return normally with the world gone.
    EXPECT_FALSE(ads.IsAdvertShowing() && ads.Close());
    ad.reset();
    banner.reset();
}
}
