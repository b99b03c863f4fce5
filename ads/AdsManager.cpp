/*
 * Runs the adverts by event: a request creates or loads one, the network's events come back
 * through a listener, and the handlers show, reload or pay out. Start() of the work is split in
 * two: Started() asks for the start interstitial, while Initialize() runs a routine that prepares
 * the video, the level interstitial and the banner. A rewarded video goes from
 * IsVideoRewardAvailable(), which stores rewardType, to VideoRewarded(), which reads it when the
 * Rewarded event arrives. Closing an interstitial reloads it, removes the loading overlay and
 * brings the banner back.
 */
#include "ads/AdsManager.h"

#include <sstream>

#include "ads/AdvertResultScreen.h"
#include "ads/BannerCanvasScaler.h"
#include "ads/FakeLoading.h"
#include "core/AudioManager.h"
#include "core/GlobalVariables.h"
#include "platform/Analytics.h"
#include "platform/Application.h"
#include "platform/SceneDataError.h"
#include "platform/Scenes.h"
#include "platform/SceneObject.h"

AdsManager* AdsManager::Instance() { return Scenes::Instance<AdsManager>(); }

void AdsManager::Created()
{
    Object().SetName("AdsManager");
    // The interstitials and the banner are owned by this component and the listeners capture this,
    // so the object has to survive scene loads.
    Object().MarkPersistent();
}

void AdsManager::Started()
{
    // Cached for the reward payout; VideoRewarded() falls back to GlobalVariables::Instance() if
    // nothing was found here.
    globalVariables = Scenes::FindFirst<GlobalVariables>();
    if (AdsManager* ads = Instance())
        ads->RequestStartInterstitial();
}

void AdsManager::Disabled()
{
    // With the pointer reset, HideBanner(), ShowBanner() and LoadBanner() skip the advert. Only
    // another RequestBanner() creates a new one.
    if (banner) {
        banner->Destroy();
        banner.reset();
    }
}

void AdsManager::Destroyed()
{
    // Events that arrive after this (the shared video outlives the manager)
    // find no listener.
    videoListener_.Remove();
    interstitialListener_.Remove();
    startInterstitialListener_.Remove();
    bannerListener_.Remove();
}

void AdsManager::Initialize() { StartRoutine(InitializeAds()); }

TimedRoutine AdsManager::InitializeAds()
{
    // The steps are spread over successive waits instead of being issued together. Their order
    // matters at the end: LoadBanner() does nothing until RequestBanner() has created the banner
    // and attached its listener.
    co_await EndOfFrame();
    rewardedVideo = &Services::Ads().SharedRewardedVideo();
    RequestRewardedVideo();
    co_await EndOfFrame();
    RequestInterstitial();
    co_await EndOfFrame();
    RequestBanner();
    co_await EndOfFrame();
    LoadBanner();
}

void AdsManager::RequestRewardedVideo()
{
    // InitializeAds() has already set this pointer; the check serves callers that use this public
    // method directly.
    if (!rewardedVideo)
        rewardedVideo = &Services::Ads().SharedRewardedVideo();
    // The video object is shared for the whole run: its handlers are added once.
    if (!videoListener_.Active()) {
        videoListener_ = rewardedVideo->events.Subscribe([this](const AdEvent& event) {
            switch (event.kind) {
            case AdEventKind::Loaded:
                HandleVideoLoaded();
                break;
            case AdEventKind::FailedToLoad:
                HandleVideoFailedToLoad(event.message);
                break;
            case AdEventKind::Opening:
                HandleVideoOpened();
                break;
            case AdEventKind::Started:
                HandleVideoStarted();
                break;
            case AdEventKind::Rewarded:
                HandleVideoRewarded(event);
                break;
            case AdEventKind::Closed:
                HandleVideoClosed();
                break;
            case AdEventKind::LeftApplication:
                HandleVideoLeftApplication();
                break;
            }
        });
    }
    // Kept as a member because HandleVideoClosed() loads the next video with the same request.
    videoRequest = AdRequest{};
    rewardedVideo->Load(videoRequest, videoUnitId);
}

// Both interstitials share these handlers except for Closed, where the captured role decides which
// of the two is reloaded. The caller must keep the returned Subscription, since Destroyed() ends
// the listening through it.
Subscription AdsManager::RegisterInterstitialHandlers(InterstitialAd& ad, InterstitialRole role)
{
    return ad.events.Subscribe([this, role](const AdEvent& event) {
        switch (event.kind) {
        case AdEventKind::Loaded:
            HandleOnAdLoaded();
            break;
        case AdEventKind::FailedToLoad:
            HandleOnAdFailedToLoad(event.message);
            break;
        case AdEventKind::Opening:
            HandleOnAdOpened();
            break;
        case AdEventKind::Closed:
            if (role == InterstitialRole::AtStart)
                HandleOnStartAdClosed();
            else
                HandleOnAdClosed();
            break;
        case AdEventKind::LeftApplication:
            HandleOnAdLeavingApplication();
            break;
        // An interstitial has no use for these two kinds; they are listed so that the switch names
        // every kind handled in this class.
        case AdEventKind::Started:
        case AdEventKind::Rewarded:
            break;
        }
    });
}

void AdsManager::RequestInterstitial()
{
    interstitial = Services::Ads().CreateInterstitial(interstitialUnitId);
    // Subscribed before Load() so that an event raised during loading already finds its handler.
    // Assigning the member also replaces the listener of an earlier interstitial.
    interstitialListener_ = RegisterInterstitialHandlers(*interstitial, InterstitialRole::OnLevelFinished);
    interstitialRequest = AdRequest{};
    interstitial->Load(interstitialRequest);
}

void AdsManager::RequestStartInterstitial()
{
    startInterstitial = Services::Ads().CreateInterstitial(startInterstitialUnitId);
    // The AtStart role makes the Closed event reload this advert and not the level one.
    startInterstitialListener_ = RegisterInterstitialHandlers(*startInterstitial, InterstitialRole::AtStart);
    startInterstitialRequest = AdRequest{};
    startInterstitial->Load(startInterstitialRequest);
}

// Creates the banner and its listener but loads nothing; LoadBanner() does that with the request
// prepared here.
void AdsManager::RequestBanner()
{
    banner = Services::Ads().CreateBanner(bannerUnitId, BannerPosition::Bottom);
    bannerListener_ = banner->events.Subscribe([this](const AdEvent& event) {
        switch (event.kind) {
        case AdEventKind::Loaded:
            HandleOnAdLoadedBanner();
            break;
        case AdEventKind::FailedToLoad:
            HandleOnAdFailedToLoadBanner(event.message);
            break;
        case AdEventKind::Opening:
            HandleOnAdOpenedBanner();
            break;
        case AdEventKind::Closed:
            HandleOnAdClosedBanner();
            break;
        case AdEventKind::LeftApplication:
            HandleOnAdLeavingApplicationBanner();
            break;
        case AdEventKind::Started:
        case AdEventKind::Rewarded:
            break;
        }
    });
    bannerRequest = AdRequest{};
}

void AdsManager::LoadBanner()
{
    if (banner)
        banner->Load(bannerRequest);
}

void AdsManager::ShowStartInterstitial()
{
    if (!startInterstitial)
        return;
    // An advert that is not ready is only asked for again. HandleOnAdLoaded() just logs, so it
    // does not appear by itself later; another call has to show it.
    if (startInterstitial->IsLoaded())
        startInterstitial->Show();
    else
        startInterstitial->Load(startInterstitialRequest);
}

void AdsManager::ShowInterstitailOnLevelFinished()
{
    clickCount_LevelFinish += 1;
    // With the maximum at 7, calls one to six log counts 1 to 6, and the seventh resets the count
    // to 0 and shows the advert. The test is for equality, so a maximum changed during play must
    // stay above the current count.
    if (clickCount_LevelFinish == clickCount_MAX_LevelFinish) {
        // Reset before the advert is known to be ready: if it is still loading, this turn passes
        // without one and the next comes after a full round.
        clickCount_LevelFinish = 0;
        ShowInterstitial();
    } else {
        Log::Info("DONT ShowInterstial : clickCount : " + std::to_string(clickCount_LevelFinish));
    }
}

void AdsManager::ShowInterstitial()
{
    Log::Info("ShowInterstial");
    ShowInterstitialAd();
}

void AdsManager::ShowInterstitialAd()
{
    if (!interstitial)
        return;
    if (interstitial->IsLoaded())
        interstitial->Show();
    else
        interstitial->Load(interstitialRequest);
}

// Returns nothing despite its name: it records the request, then either plays the video or has the
// screens show their notice. The "called" events are logged before the check, so they count
// requests and not videos played.
void AdsManager::IsVideoRewardAvailable(const std::string& rewardName)
{
    // Must be set before the video is shown, because VideoRewarded() chooses the counter to raise
    // by this name.
    rewardType = rewardName;
    if (rewardName == "hint")
        Services::Analytics().LogEvent("video_hint_called");
    else if (rewardName == "life")
        Services::Analytics().LogEvent("video_life_called");
    if (isVideoAvaiable()) {
        Log::Info("Video reward is available!");
        ShowRewardedVideo();
    } else {
        Log::Info("Video reward is not available!");
        VideoRewardNotReady();
    }
}

bool AdsManager::isVideoAvaiable()
{
    Log::Info("isVideoAvailable");
    // The pointer is null until InitializeAds() or RequestRewardedVideo() has run, which counts as
    // no video.
    return rewardedVideo && rewardedVideo->IsLoaded();
}

void AdsManager::ShowRewardedVideo()
{
    if (rewardedVideo)
        rewardedVideo->Show();
}

void AdsManager::VideoRewardNotReady()
{
    auto screens = Scenes::FindAll<AdvertResultScreen>();
    if (screens.empty())
        Log::Error(SceneDataError("no screen shows that no video is ready"));
    // Each loaded screen is told, since the manager does not keep track of which one asked.
    for (AdvertResultScreen* screen : screens)
        screen->ShowVideoError();
}

// Pays for the video by rewardType: raise the counter, log the event, save, play the sound, then
// tell the screens. The screens come last so that they read the raised counts.
void AdsManager::VideoRewarded()
{
    GlobalVariables* state = globalVariables ? globalVariables : GlobalVariables::Instance();
    bool hint = rewardType == "hint";
    if (hint) {
        if (state)
            state->hintAmount = GlobalVariables::Granted(state->hintAmount, 1);
        Services::Analytics().LogEvent("video_hint_rewarded");
    } else if (rewardType == "life") {
        if (state)
            state->livesAmount = GlobalVariables::Granted(state->livesAmount, 1);
        Services::Analytics().LogEvent("video_life_rewarded");
    }
    // Stored in the frame of the grant, as the daily and timed rewards are: a
    // crash while the video still shows must not take back what was earned.
    if (state && (hint || rewardType == "life"))
        state->SaveData();
    // The sound is tied to a known reward name and not to state, so it plays even where no
    // GlobalVariables was found.
    if (AudioManager* audio = AudioManager::Instance(); audio && (hint || rewardType == "life"))
        audio->PlayClaimSound();
    for (AdvertResultScreen* screen : Scenes::FindAll<AdvertResultScreen>())
        screen->ShowVideoRewarded(hint ? VideoReward::Hint : VideoReward::Life);
}

void AdsManager::HideBanner()
{
    if (banner)
        banner->Hide();
}

void AdsManager::ShowBanner()
{
    // BannerCanvasScaler reads this flag when it is created, so a UI root that appears later lifts
    // itself. The loop below takes care of the roots already loaded.
    isBannerShown = true;
    // Only the main menu makes room for the banner; the levels leave their
    // bottom edge to it.
    if (Scenes::ActiveName() == "Main")
        for (BannerCanvasScaler* scaler : Scenes::FindAll<BannerCanvasScaler>())
            scaler->ScaleCanvasForBanner();
    if (banner)
        banner->Show();
}

void AdsManager::HideFakeLoading()
{
    // The empty text means remove at once. The call also arms the overlay for later trips to the
    // background, even if it is not showing now.
    if (FakeLoading* loading = FakeLoading::Instance())
        loading->SetShowFakeLoading("");
}

void AdsManager::HandleOnAdLoaded() { Log::Info("HandleAdLoaded event received"); }

void AdsManager::HandleOnAdFailedToLoad(const std::string& message)
{
    Log::Info("HandleFailedToReceiveAd event received with message: " + message);
}

// Serves both interstitials. The banner is hidden while one is open, and either close handler
// shows it again through ShowBanner().
void AdsManager::HandleOnAdOpened()
{
    Log::Info("HandleAdOpened event received");
    if (banner)
        banner->Hide();
}

void AdsManager::HandleOnAdClosed()
{
    Log::Info("HandleAdClosed event received");
    // A shown interstitial is loaded again here so that a later ShowInterstitialAd() can find it
    // ready.
    if (interstitial)
        interstitial->Load(interstitialRequest);
    HideFakeLoading();
    ShowBanner();
}

void AdsManager::HandleOnStartAdClosed()
{
    Log::Info("HandleStartAdClosed event received");
    if (startInterstitial)
        startInterstitial->Load(startInterstitialRequest);
    HideFakeLoading();
    ShowBanner();
}

void AdsManager::HandleOnAdLeavingApplication() { Log::Info("HandleAdLeftApplication event received"); }

void AdsManager::HandleOnAdLoadedBanner()
{
    Log::Info("HandleAdLoaded event received");
    // A loaded banner is shown straight away, so LoadBanner() needs no matching show call.
    ShowBanner();
}

void AdsManager::HandleOnAdFailedToLoadBanner(const std::string& message)
{
    Log::Info("HandleFailedToReceiveAd event received with message: " + message);
    // UI roots created from now on keep their full height; those already lifted stay as they are.
    isBannerShown = false;
}

void AdsManager::HandleOnAdOpenedBanner() { Log::Info("HandleAdOpened event received"); }

void AdsManager::HandleOnAdClosedBanner()
{
    Log::Info("HandleAdClosed event received");
    isBannerShown = false;
}

void AdsManager::HandleOnAdLeavingApplicationBanner() { Log::Info("HandleAdLeavingApplication event received"); }

void AdsManager::HandleVideoLoaded() { Log::Info("HandleRewardBasedVideoLoaded event received"); }

void AdsManager::HandleVideoFailedToLoad(const std::string& message)
{
    Log::Info("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}

void AdsManager::HandleVideoOpened()
{
    Log::Info("HandleRewardBasedVideoOpened event received");
    // IsVideoShowing() answers true from here until HandleVideoClosed().
    videoShowing_ = true;
}
void AdsManager::HandleVideoStarted() { Log::Info("HandleRewardBasedVideoStarted event received"); }

// The amount and type sent by the network are only logged. The grant is always one unit of what
// rewardType names: an event reporting 10 still adds one hint or one life.
void AdsManager::HandleVideoRewarded(const AdEvent& event)
{
    std::ostringstream amount;
    amount << event.rewardAmount;
    Log::Info("HandleRewardBasedVideoRewarded event received for " + amount.str() + " " + event.rewardType);
    VideoRewarded();
}

// Pays nothing itself: a video closed without a Rewarded event gives no reward. The banner is left
// alone because opening a video does not hide it.
void AdsManager::HandleVideoClosed()
{
    Log::Info("HandleRewardBasedVideoClosed event received");
    videoShowing_ = false;
    // Reloaded so that the next offer finds a video ready; the second request
    // while the first is under way is answered by the same load.
    if (rewardedVideo)
        rewardedVideo->Load(videoRequest, videoUnitId);
    HideFakeLoading();
    if (rewardedVideo)
        rewardedVideo->Load(videoRequest, videoUnitId);
}

void AdsManager::HandleVideoLeftApplication() { Log::Info("HandleRewardBasedVideoLeftApplication event received"); }
