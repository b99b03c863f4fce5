#include "startup/Splash.h"

#include "ads/AdsManager.h"
#include "platform/Scenes.h"

TimedRoutine Splash::StartupSequence()
{
    if (AdsManager* ads = AdsManager::Instance())
        ads->Initialize();
    co_await WaitForSeconds(secondsBeforeMenu);
    Scenes::Load("Main");
    // The menu is there at the end of this frame; the advert, if one has
    // loaded, covers it.
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowStartInterstitial();
}
