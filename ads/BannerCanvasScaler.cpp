#include "ads/BannerCanvasScaler.h"

#include "ads/AdsManager.h"
#include "ads/BannerHeight.h"
#include "platform/Application.h"
#include "platform/SceneDataError.h"
#include "platform/Canvas.h"
#include "platform/SceneObject.h"

float BannerCanvasScaler::adHeight() { return BannerHeightPixels(Application::Dpi(), Application::ScreenSize()); }

void BannerCanvasScaler::Created()
{
    if (AdsManager* ads = AdsManager::Instance(); ads && ads->isBannerShown)
        ScaleCanvasForBanner();
}

void BannerCanvasScaler::ScaleCanvasForBanner()
{
    // The root's bottom edge sits one banner height above the screen's; its
    // top stays where it was.
    if (Canvas* canvas = Object().GetComponent<Canvas>())
        canvas->offsetMin.y = adHeight();
    else
        Log::Error(SceneDataError(*this, "BannerCanvasScaler", "not on a UI root (no Canvas)"));
}
