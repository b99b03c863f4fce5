// The game's one door to adverts: loads them ahead of time, shows the start
// interstitial and one on every seventh finished level, plays rewarded
// videos for a hint or a life, and keeps the banner. One per run, created
// with the start-up scene and kept alive across scene loads.
#pragma once

#include <memory>
#include <string>

#include "platform/Ads.h"
#include "platform/Component.h"
#include "platform/TimedRoutine.h"

class GlobalVariables;

class AdsManager : public Component {
public:
    std::string bannerUnitId;
    std::string startInterstitialUnitId;
    std::string interstitialUnitId;
    std::string videoUnitId;
    std::unique_ptr<InterstitialAd> startInterstitial;
    std::unique_ptr<InterstitialAd> interstitial;
    RewardedVideoAd* rewardedVideo = nullptr;
    AdRequest interstitialRequest;
    AdRequest videoRequest;
    AdRequest bannerRequest;
    AdRequest startInterstitialRequest;
    std::unique_ptr<BannerAd> banner;
    std::string rewardType;
    GlobalVariables* globalVariables = nullptr;
    bool isBannerShown = false;
    int clickCount_LevelFinish = 0;
    int clickCount_MAX_LevelFinish = 7;

    // The run's instance (Scenes::Instance).
    static AdsManager* Instance();

    void Initialize();
    void ShowStartInterstitial();
    void ShowInterstitailOnLevelFinished();
    void IsVideoRewardAvailable(const std::string& rewardName);
    void HideBanner();
    void ShowBanner();

    void RequestRewardedVideo();
    void RequestInterstitial();
    void RequestStartInterstitial();
    void RequestBanner();
    void LoadBanner();
    // From the video's opening to its closing: what is shown then is under it.
    bool IsVideoShowing() const { return videoShowing_; }

    void Created() override;
    void Started() override;
    void Disabled() override;
    void Destroyed() override;

private:
    TimedRoutine InitializeAds();
    void ShowInterstitial();
    void ShowInterstitialAd();
    bool isVideoAvaiable();
    void ShowRewardedVideo();
    void VideoRewardNotReady();
    void VideoRewarded();
    // Every closed advert takes the loading overlay away.
    void HideFakeLoading();
    enum class InterstitialRole { OnLevelFinished, AtStart };
    Subscription RegisterInterstitialHandlers(InterstitialAd& ad, InterstitialRole role);

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnStartAdClosed();
    void HandleOnAdLeavingApplication();
    void HandleOnAdLoadedBanner();
    void HandleOnAdFailedToLoadBanner(const std::string& message);
    void HandleOnAdOpenedBanner();
    void HandleOnAdClosedBanner();
    void HandleOnAdLeavingApplicationBanner();
    void HandleVideoLoaded();
    void HandleVideoFailedToLoad(const std::string& message);
    void HandleVideoOpened();
    void HandleVideoStarted();
    void HandleVideoRewarded(const AdEvent& event);
    void HandleVideoClosed();
    void HandleVideoLeftApplication();

    // The manager's listeners on its adverts' events, removed when it goes.
    // The shared video outlives a run's manager, and a replaced advert its
    // listener: either side may go first.
    Subscription videoListener_;
    Subscription interstitialListener_;
    Subscription startInterstitialListener_;
    Subscription bannerListener_;
    bool videoShowing_ = false;
};
