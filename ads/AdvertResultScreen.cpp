/*
 * Helpers shared by the screens that offer rewarded videos: one passes the player's request on,
 * the other finds the failure notice.
 */
#include "ads/AdvertResultScreen.h"

#include <string>

#include "ads/AdsManager.h"
#include "platform/Application.h"
#include "platform/SceneDataError.h"
#include "platform/PanelGroup.h"
#include "platform/SceneObject.h"
#include "platform/Scenes.h"

void AskForRewardedVideo(VideoReward reward)
{
    // AdsManager compares against these exact names when it logs and pays out.
    if (AdsManager* ads = AdsManager::Instance())
        ads->IsVideoRewardAvailable(reward == VideoReward::Hint ? "hint" : "life");
}

PanelGroup* FindVideoErrorPopup(const char* path)
{
    SceneObject* popup = Scenes::Find(path);
    // A missing object and one without a PanelGroup are reported alike.
    if (PanelGroup* group = popup ? popup->GetComponent<PanelGroup>() : nullptr)
        return group;
    Log::Error(SceneDataError(std::string("no video error popup (a PanelGroup) at \"") + path + "\""));
    return nullptr;
}
