#include "levels/Level13.h"

#include "level/LevelMenu.h"
#include "platform/Scenes.h"

void Level13::CheckIsCompleted()
{
    if (!(orangeOneSet && orangeTwoSet && orangeThreeSet))
        return;
    // The routine belongs to the menu, so it outlives nothing it should not.
    if (auto* menu = Scenes::FindFirst<LevelMenu>())
        menu->StartRoutine(menu->LevelCompletedCorutine());
}
