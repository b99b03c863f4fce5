// The services of a world whose driver brings none: adverts that never load,
// analytics that go nowhere, a step counter that never counts, no fingers.
// A world starts with these, so a lookup never meets a missing service.
#pragma once

#include <memory>
#include <vector>

#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/Steps.h"
#include "platform/TouchGestures.h"

class NullAds : public AdsService {
public:
    NullAds();
    ~NullAds() override;
    void Initialize(std::string_view) override { }
    std::unique_ptr<InterstitialAd> CreateInterstitial(std::string_view) override;
    RewardedVideoAd& SharedRewardedVideo() override { return *video_; }
    std::unique_ptr<BannerAd> CreateBanner(std::string_view, BannerPosition) override;

private:
    std::unique_ptr<RewardedVideoAd> video_;
};

class NullAnalytics : public AnalyticsService {
public:
    void CheckDependencies(std::function<void(bool)> done) override
    {
        if (done)
            done(false);
    }
    void SetCollectionEnabled(bool) override { }
    void LogEvent(std::string_view) override { }
    void LogEvent(std::string_view, std::string_view, int) override { }
};

// As a device without step counting: no subscription.
class NullSteps : public StepCounterService {
public:
    StepSubscription* Subscribe(Callback) override { return nullptr; }
    void Unsubscribe(StepSubscription*) override { }
};

class NullGestures : public TouchGestureService {
public:
    std::vector<Finger> CurrentFingers(const FingerFilter&) const override { return {}; }
    float PinchRatio(const std::vector<Finger>&, float) const override { return 1; }
    std::optional<Vector2> ScreenCenter(const std::vector<Finger>&) const override { return std::nullopt; }
};
