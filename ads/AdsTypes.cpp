#include "ads/AdsTypes.h"

#include "ads/AdsManager.h"
#include "platform/ComponentTypes.h"

void RegisterAdsComponents(ComponentTypes& types)
{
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
}
