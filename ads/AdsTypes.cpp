/*
 * Ties the names used in scene data to the C++ members behind them, so settings can be filled and
 * operations called by name. The strings are the contract with the scenes: changing one breaks the
 * data that uses it, while a member can be renamed freely if its string stays.
 */
#include "ads/AdsTypes.h"

#include "ads/AdsManager.h"
#include "ads/AnalyticsStartup.h"
#include "ads/BannerCanvasScaler.h"
#include "ads/FakeLoading.h"
#include "ads/StartInterstitialIntro.h"
#include "platform/Image.h"
#include "platform/ComponentTypes.h"

void RegisterAdsComponents(ComponentTypes& types)
{
    // The request methods are not offered as operations, so scene data reaches them through
    // Initialize. The seven finishes between interstitials are only a default that a scene can
    // override.
    types.Add<AdsManager>("AdsManager")
        .Setting("bannerUnitId", &AdsManager::bannerUnitId)
        .Setting("startInterstitialUnitId", &AdsManager::startInterstitialUnitId)
        .Setting("interstitialUnitId", &AdsManager::interstitialUnitId)
        .Setting("videoUnitId", &AdsManager::videoUnitId)
        .Setting("clickCount_MAX_LevelFinish", &AdsManager::clickCount_MAX_LevelFinish)
        .Operation("Initialize", &AdsManager::Initialize)
        .Operation("ShowStartInterstitial", &AdsManager::ShowStartInterstitial)
        .Operation("ShowInterstitailOnLevelFinished", &AdsManager::ShowInterstitailOnLevelFinished)
        .Operation("IsVideoRewardAvailable", &AdsManager::IsVideoRewardAvailable)
        .Operation("HideBanner", &AdsManager::HideBanner)
        .Operation("ShowBanner", &AdsManager::ShowBanner);
    types.Add<BannerCanvasScaler>("BannerCanvasScaler")
        .Operation("ScaleCanvasForBanner", &BannerCanvasScaler::ScaleCanvasForBanner);
    types.Add<FakeLoading>("FakeLoading")
        .Operation("SetShowFakeLoading", &FakeLoading::SetShowFakeLoading)
        .Operation("DisableFakeLoadingPopup", &FakeLoading::DisableFakeLoadingPopup);
    types.Add<StartInterstitialIntro>("StartInterstitialIntro").Setting("progressBar", &StartInterstitialIntro::progressBar);
    types.Add<AnalyticsStartup>("AnalyticsStartup");
}
