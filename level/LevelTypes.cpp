#include "level/LevelTypes.h"

#include "level/DecoyReaction.h"
#include "level/LastLevelText.h"
#include "level/LevelMenu.h"
#include "level/WrongMoveMark.h"
#include "platform/Animator.h"
#include "platform/ComponentTypes.h"
#include "platform/PanelGroup.h"

void RegisterLevelComponents(ComponentTypes& types)
{
    types.Add<LevelMenu>("LevelMenu")
        .Setting("storeAppDetailsAddress", &LevelMenu::storeAppDetailsAddress)
        .Operation("LevelCompleted", &LevelMenu::LevelCompleted)
        .Operation("WrongMove", &LevelMenu::WrongMove)
        .Operation("LevelSkipped", &LevelMenu::LevelSkipped)
        .Operation("ButtonNext", &LevelMenu::ButtonNext)
        .Operation("ButtonHome", &LevelMenu::ButtonHome)
        .Operation("ButtonExitYes", &LevelMenu::ButtonExitYes)
        .Operation("OpenRateAppPage", &LevelMenu::OpenRateAppPage)
        .Operation("PlayButtonClickSound", &LevelMenu::PlayButtonClickSound)
        .Operation("OpenPanelGroup", &LevelMenu::OpenPanelGroup)
        .Operation("ClosePanelGroup", &LevelMenu::ClosePanelGroup)
        .Operation("UpadateHintAndLifeTextValues", &LevelMenu::UpadateHintAndLifeTextValues)
        .Operation("ShowHintButton", &LevelMenu::ShowHintButton)
        .Operation("NextHintButton", &LevelMenu::NextHintButton)
        .Operation("PreviousHintButton", &LevelMenu::PreviousHintButton)
        .Operation("SkipButtonYes", &LevelMenu::SkipButtonYes)
        .Operation("PopUpWatchVideoHintButtonYes", &LevelMenu::PopUpWatchVideoHintButtonYes)
        .Operation("PopUpWatchVideoLifeButtonYes", &LevelMenu::PopUpWatchVideoLifeButtonYes);
    types.Add<DecoyReaction>("DecoyReaction")
        .Setting("animator", &DecoyReaction::animator)
        .Setting("state", &DecoyReaction::state)
        .Setting("reveal", &DecoyReaction::reveal)
        .Operation("React", &DecoyReaction::React);
    types.Add<WrongMoveMark>("WrongMoveMark").Setting("watches", &WrongMoveMark::watches);
    types.Add<LastLevelText>("LastLevelText").Setting("lastLevelKey", &LastLevelText::lastLevelKey);
}
