/*
 * Describes four menu components to the scene-data system by pairing text names with member
 * pointers. A Setting names a field that scene data can fill, and an Operation names a method that
 * can be called by name. Nothing is created or run here: the function only adds descriptions to
 * the ComponentTypes it is given. The compiler checks the member pointers but not the strings, so
 * a changed string still builds while no longer matching the data that uses it.
 */
#include "menu/MenuTypes.h"

#include "menu/DailyRewardHint.h"
#include "menu/DailyRewardHintUI.h"
#include "menu/MenuManager.h"
#include "menu/TimeRewardLife.h"
#include "platform/ComponentTypes.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/PanelGroup.h"
#include "platform/Rewards.h"
#include "platform/TextLabel.h"

// Each Add starts one component's description, and the chained calls extend that same description
// until the semicolon. The full component headers are included because member pointers can be
// taken only from complete classes.
void RegisterMenuComponents(ComponentTypes& types)
{
    // The operations here do not share one signature: many take nothing, the panel ones take a
    // PanelGroup pointer, ButtonSetCharacter and ChangeLocalizationLanguage take a string, and
    // HighlightSelectedCharacter takes an int. Changing a parameter type therefore also changes
    // what a caller by name has to supply.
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
    // UpdateUI is the one method of this component offered by name; its other entries are fields.
    types.Add<DailyRewardHint>("DailyRewardHint")
        .Setting("dailyRewardPopUp", &DailyRewardHint::dailyRewardPopUp)
        .Setting("isDebug", &DailyRewardHint::isDebug)
        .Setting("panelDebug", &DailyRewardHint::panelDebug)
        .Setting("buttonAdvanceDay", &DailyRewardHint::buttonAdvanceDay)
        .Setting("buttonAdvanceHour", &DailyRewardHint::buttonAdvanceHour)
        .Setting("getRewardButton", &DailyRewardHint::getRewardButton)
        .Setting("buttonClaim", &DailyRewardHint::buttonClaim)
        .Setting("textTimeDue", &DailyRewardHint::textTimeDue)
        .Setting("dailyRewardCells", &DailyRewardHint::dailyRewardCells)
        .Operation("UpdateUI", &DailyRewardHint::UpdateUI);
    // This component offers settings only, so nothing on it can be called by name through this
    // registration.
    types.Add<DailyRewardHintUI>("DailyRewardHintUI")
        .Setting("imageRewardBackground", &DailyRewardHintUI::imageRewardBackground)
        .Setting("textReward", &DailyRewardHintUI::textReward)
        .Setting("claimedSprite", &DailyRewardHintUI::claimedSprite)
        .Setting("unclaimedSprite", &DailyRewardHintUI::unclaimedSprite);
    // Only the button and the label come from scene data. rewardTimer, globalVariables and
    // lifeMaximumPopUp are left out because TimeRewardLife::Created looks them up itself, and
    // would overwrite the first two in any case. ClaimReward is not offered by name, which keeps
    // the maximum-lives check in ClaimClicked on the way to it.
    types.Add<TimeRewardLife>("TimeRewardLife")
        .Setting("buttonClaim", &TimeRewardLife::buttonClaim)
        .Setting("textInfo", &TimeRewardLife::textInfo)
        .Operation("UpdateTextInfo", &TimeRewardLife::UpdateTextInfo);
}
