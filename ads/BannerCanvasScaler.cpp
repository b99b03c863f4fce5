#include "ads/BannerCanvasScaler.h"

#include "ads/AdsManager.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/SceneObject.h"

float BannerCanvasScaler::adHeight()
{
    const float density = Application::Dpi() / 160.0f;
    const float heightInUnits = Application::ScreenSize().y / density;
    const float units = heightInUnits > 720 ? 90.0f : heightInUnits > 400 ? 50.0f : 32.0f;
    return density * units;
}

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
        Log::Error("BannerCanvasScaler on \"" + Object().Name() + "\", which is no UI root");
}
