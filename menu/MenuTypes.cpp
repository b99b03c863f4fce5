#include "menu/MenuTypes.h"

#include "menu/MenuManager.h"
#include "platform/ComponentTypes.h"
#include "platform/PanelGroup.h"

void RegisterMenuComponents(ComponentTypes& types)
{
    types.Add<MenuManager>("MenuManager")
        .Setting("links", &MenuManager::links)
        .Setting("newLevelsSoonHolder", &MenuManager::newLevelsSoonHolder)
        .Setting("characterBlackOverlays", &MenuManager::characterBlackOverlays)
        .Setting("languageMenu", &MenuManager::languageMenu)
        .Setting("storeAppDetailsAddress", &MenuManager::storeAppDetailsAddress)
        .Operation("SetMainMenuText", &MenuManager::SetMainMenuText)
        .Operation("OpenPanelGroup", &MenuManager::OpenPanelGroup)
        .Operation("ClosePanelGroup", &MenuManager::ClosePanelGroup)
        .Operation("OpenSmallPopUp", &MenuManager::OpenSmallPopUp)
        .Operation("CloseSmallPopUp", &MenuManager::CloseSmallPopUp)
        .Operation("PopUpExitButtonYes", &MenuManager::PopUpExitButtonYes)
        .Operation("ButtonRateApp", &MenuManager::ButtonRateApp)
        .Operation("ButtonMoreApps", &MenuManager::ButtonMoreApps)
        .Operation("ButtonFollowFacebook", &MenuManager::ButtonFollowFacebook)
        .Operation("ButtonFollowInstagram", &MenuManager::ButtonFollowInstagram)
        .Operation("ButtonReportProblem", &MenuManager::ButtonReportProblem)
        .Operation("ButtonSubmitYourTrick", &MenuManager::ButtonSubmitYourTrick)
        .Operation("ButtonPrivacyPolicy", &MenuManager::ButtonPrivacyPolicy)
        .Operation("PlayButtonClickSound", &MenuManager::PlayButtonClickSound)
        .Operation("ButtonMusic", &MenuManager::ButtonMusic)
        .Operation("ButtonSound", &MenuManager::ButtonSound)
        .Operation("ButtonVibration", &MenuManager::ButtonVibration)
        .Operation("UpdateOptionsIcons", &MenuManager::UpdateOptionsIcons)
        .Operation("UpdateCurrentLevelText", &MenuManager::UpdateCurrentLevelText)
        .Operation("UpadateHintAndLifeTextValues", &MenuManager::UpadateHintAndLifeTextValues)
        .Operation("GetLifeButton", &MenuManager::GetLifeButton)
        .Operation("PopUpWatchVideoHintButtonYes", &MenuManager::PopUpWatchVideoHintButtonYes)
        .Operation("PopUpWatchVideoLifeButtonYes", &MenuManager::PopUpWatchVideoLifeButtonYes)
        .Operation("ButtonNext", &MenuManager::ButtonNext)
        .Operation("ButtonPrevious", &MenuManager::ButtonPrevious)
        .Operation("ButtonPlayLevel", &MenuManager::ButtonPlayLevel)
        .Operation("ButtonSetCharacter", &MenuManager::ButtonSetCharacter)
        .Operation("HighlightSelectedCharacter", &MenuManager::HighlightSelectedCharacter)
        .Operation("ChangeLocalizationLanguage", &MenuManager::ChangeLocalizationLanguage)
        .Operation("ShowLanguageButtonIndicators", &MenuManager::ShowLanguageButtonIndicators)
        .Operation("HideLanguageButtonIndicators", &MenuManager::HideLanguageButtonIndicators)
        .Operation("ShowLanguageSelectDialogFromPlay", &MenuManager::ShowLanguageSelectDialogFromPlay)
        .Operation("ShowLanguageSelectDialogFromOptions", &MenuManager::ShowLanguageSelectDialogFromOptions);
}
