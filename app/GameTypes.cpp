/*
 * Fills one ComponentTypes with the game's types module by module, with the local reward types on
 * top only in the wider of its two functions.
 */
#include "app/GameTypes.h"

#include "ads/AdsTypes.h"
#include "animation/AnimationTypes.h"
#include "core/CoreTypes.h"
#include "detection/DetectionTypes.h"
#include "level/LevelTypes.h"
#include "levels/LevelScriptTypes.h"
#include "menu/MenuTypes.h"
#include "engine/EngineTypes.h"
#include "platform/ComponentTypes.h"
#include "script/ScriptTypes.h"
#include "startup/StartupTypes.h"

void RegisterAllComponents(ComponentTypes& types)
{
    RegisterGameComponents(types);
    // LocalServices::AddTypes registers these same types, which is why the narrower function below
    // leaves them to the session's services.
    RegisterLocalRewardComponents(types);
}

void RegisterGameComponents(ComponentTypes& types)
{
    RegisterEngineComponents(types);
    RegisterCoreComponents(types);
    RegisterAdsComponents(types);
    RegisterLevelComponents(types);
    RegisterDetectionComponents(types);
    RegisterAnimationComponents(types);
    RegisterLevelScriptComponents(types);
    RegisterMenuComponents(types);
    RegisterStartupComponents(types);
    RegisterScriptComponents(types);
}
