// The ad network on this machine: adverts that load after a delay (or fail
// to), cover the screen with a countdown and a close button, and report the
// events a real network reports, queued and raised during a later frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FrameHook.h"
#include "platform/Ads.h"

class World;
class LocalAdsNetwork;

// Read at the moment they matter (a load is requested, an advert is shown,
// a frame lays the banner out), so tests, the device panel and scripts may
// change them at any time.
struct LocalAdsSettings {
    // Real seconds from Load to its Loaded or FailedToLoad.
    double loadDelaySeconds = 1.0;
    bool failInterstitialLoads = false;
    bool failVideoLoads = false;
    bool failBannerLoads = false;
    std::string failureMessage = "No fill";
    // Real seconds before the close button of an interstitial appears.
    double interstitialCountdownSeconds = 3;
    // Real seconds a rewarded video plays before the reward is earned.
    double videoSeconds = 5;
    // Density-independent units; pixels are dp * dpi / 160. 0: the
    // full-width banner's own height, 32, 50 or 90 units by the screen's
    // height in units (above 400, above 720), which the game's banner layout
    // reserves too.
    float bannerHeightDp = 0;
};

class LocalAdsService : public AdsService {
public:
    explicit LocalAdsService(World& world, LocalAdsSettings settings = {});
    LocalAdsService(const LocalAdsService&) = delete;
    LocalAdsService& operator=(const LocalAdsService&) = delete;
    // Takes its overlay and banner off the screen; advert objects the game
    // still holds go quiet.
    ~LocalAdsService() override;

    LocalAdsSettings& Simulation();
    const LocalAdsSettings& Simulation() const;

    void Initialize(std::string_view applicationId) override;
    const std::string& ApplicationId() const;
    std::unique_ptr<InterstitialAd> CreateInterstitial(std::string_view unitId) override;
    RewardedVideoAd& SharedRewardedVideo() override;
    std::unique_ptr<BannerAd> CreateBanner(std::string_view unitId, BannerPosition position) override;

    // The banner's height on this device, whole pixels.
    float BannerHeightPixels() const;

    // What a player can do with the advert on the screen, for scripts and the
    // device panel; each does what the matching press on the overlay does.
    bool IsAdvertShowing() const;
    bool CanClose() const;
    // The close button: false while the countdown runs or nothing is shown.
    bool Close();
    // Leaves the advert before its countdown ends, as a player pressing back
    // would: a video closed this way earns no reward.
    bool CloseEarly();
    // Presses the advert's body, which would open the advertiser's address.
    bool ClickAdvert();
    // Unit identifiers of the adverts clicked through, in order; nothing is opened.
    const std::vector<std::string>& ClickedAdverts() const;

private:
    std::shared_ptr<LocalAdsNetwork> network_;
    // Ends with the service, before the network may go.
    FrameHook frameHook_;
};
