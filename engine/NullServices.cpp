/*
 * Supplies adverts that accept every call and do nothing. Interstitials and banners are made anew
 * for each request and belong to the caller, while the rewarded video is one shared object owned
 * by the service.
 */
#include "engine/NullServices.h"

namespace {
class NullInterstitial : public InterstitialAd {
public:
    void Load(const AdRequest&) override { }
    bool IsLoaded() const override { return false; }
    void Show() override { }
    void Destroy() override { }
};

class NullVideo : public RewardedVideoAd {
public:
    void Load(const AdRequest&, std::string_view) override { }
    bool IsLoaded() const override { return false; }
    void Show() override { }
};

class NullBanner : public BannerAd {
public:
    void Load(const AdRequest&) override { }
    void Show() override { }
    void Hide() override { }
    void Destroy() override { }
};
}

// Made at construction because SharedRewardedVideo returns a reference to it without a check.
NullAds::NullAds()
    : video_(std::make_unique<NullVideo>())
{
}
NullAds::~NullAds() = default;

std::unique_ptr<InterstitialAd> NullAds::CreateInterstitial(std::string_view) { return std::make_unique<NullInterstitial>(); }

std::unique_ptr<BannerAd> NullAds::CreateBanner(std::string_view, BannerPosition) { return std::make_unique<NullBanner>(); }
