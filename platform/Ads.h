// The ads service: banner, interstitial and rewarded-video objects. Their
// events are queued by the service and delivered on the main thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/SceneEvent.h"

// Every request the game builds is empty; the type keeps the calls honest.
struct AdRequest { };

enum class AdEventKind { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeftApplication };

struct AdEvent {
    AdEventKind kind = AdEventKind::Loaded;
    std::string message;      // failed to load
    std::string rewardType;   // rewarded
    double rewardAmount = 0;  // rewarded
};

class AdEvents : public EventOf<const AdEvent&> { };

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void Load(const AdRequest&) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
    AdEvents events;
};

class RewardedVideoAd {
public:
    virtual ~RewardedVideoAd() = default;
    virtual void Load(const AdRequest&, std::string_view unitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    AdEvents events;
};

enum class BannerPosition { Bottom, Top };

class BannerAd {
public:
    virtual ~BannerAd() = default;
    virtual void Load(const AdRequest&) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    AdEvents events;
};

class AdsService {
public:
    virtual ~AdsService() = default;
    virtual void Initialize(std::string_view applicationId) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(std::string_view unitId) = 0;
    // One object for the whole run.
    virtual RewardedVideoAd& SharedRewardedVideo() = 0;
    virtual std::unique_ptr<BannerAd> CreateBanner(std::string_view unitId, BannerPosition position) = 0;
};

namespace Services {
AdsService& Ads();
}
