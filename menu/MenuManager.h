// The controller of the main-menu scene: labels everything in the current
// language, runs the popups, the options, the outside links, the level
// selector, the character choice and the language screens. One per "Main".
#pragma once

#include <string>
#include <vector>

#include "ads/AdvertResultScreen.h"
#include "menu/Links.h"
#include "platform/Component.h"

class AudioManager;
class Button;
class GlobalVariables;
class Image;
class PanelGroup;
class RewardFlight;
class SceneObject;
class TextLabel;

class MenuManager
    : public Component
    , public AdvertResultScreen {
public:
    Links links;
    SceneObject* newLevelsSoonHolder = nullptr;
    std::vector<SceneObject*> characterBlackOverlays;
    GlobalVariables* globalVariables = nullptr;
    AudioManager* audioManager = nullptr;
    // From here on, but for languageMenu, the scene loader binds each at
    // the path the type's registration gives (menu/MenuTypes.cpp).
    Image* blackOverlay = nullptr;
    TextLabel* timeRewardTimerText = nullptr;
    TextLabel* dailyRewardTimerText = nullptr;
    TextLabel* playButtonText = nullptr;
    TextLabel* sidekickButtonText = nullptr;
    TextLabel* optionsButtonText = nullptr;
    TextLabel* moreAppsButtonText = nullptr;
    TextLabel* rateUsButtonText = nullptr;
    TextLabel* playLevelButtonText = nullptr;
    TextLabel* optionsTitle = nullptr;
    TextLabel* languagesButtonText = nullptr;
    TextLabel* musicButtonText = nullptr;
    TextLabel* soundButtonText = nullptr;
    TextLabel* vibrationButtonText = nullptr;
    TextLabel* reportAProblemButtonText = nullptr;
    TextLabel* submitYourTrickButtonText = nullptr;
    TextLabel* privacyPolicyButtonText = nullptr;
    SceneObject* languageMenu = nullptr;
    SceneObject* languagesBackButton = nullptr;
    TextLabel* languagesTitle = nullptr;
    std::vector<SceneObject*> languageButtons;
    SceneObject* lifeWarningPopupDialog = nullptr;
    SceneObject* lifeMaximumPopupDialog = nullptr;
    SceneObject* exitPopupDialog = nullptr;
    SceneObject* dailyRewardPopup = nullptr;
    std::vector<SceneObject*> dailyRewardDays;
    PanelGroup* exitPopUp = nullptr;
    PanelGroup* watchVideoHintPopUp = nullptr;
    PanelGroup* watchVideoLifePopUp = nullptr;
    // What flies to the counters when a video pays out; may stay unset.
    RewardFlight* hintRewardFlight = nullptr;
    RewardFlight* lifeRewardFlight = nullptr;
    // TimeRewardLife does not read this field. It looks up Canvas/LifeMaximumPopUp for itself, so
    // moving or renaming that scene object affects its lookup as well.
    PanelGroup* lifeMaximumPopUp = nullptr;
    PanelGroup* lifeWarningPopUp = nullptr;
    Button* levelSelectNextButton = nullptr;
    Button* levelSelectPreviousButton = nullptr;
    TextLabel* currentLevelText = nullptr;
    TextLabel* hintAmountValueText = nullptr;
    Image* levelSelectCharacter = nullptr;

    // The store's app-details address; the application identifier follows it.
    std::string storeAppDetailsAddress = "https://store.outwit.example/store/apps/details?id=";

    // From here to ShowLanguageSelectDialogFromOptions, the methods are registered as operations
    // under their own names, except SetCurrentCharacterOverlay and
    // SetActiveLanguageButtonIndicator. Renaming one means changing its registration, and the
    // registered string must stay if scene data already uses it.
    void SetMainMenuText();
    void OpenPanelGroup(PanelGroup* panel);
    void ClosePanelGroup(PanelGroup* panel);
    void OpenSmallPopUp(PanelGroup* panel);
    void CloseSmallPopUp(PanelGroup* panel);
    void PopUpExitButtonYes();
    void ButtonRateApp();
    void ButtonMoreApps();
    void ButtonFollowFacebook();
    void ButtonFollowInstagram();
    void ButtonReportProblem();
    void ButtonSubmitYourTrick();
    void ButtonPrivacyPolicy();
    void PlayButtonClickSound();
    void ButtonMusic();
    void ButtonSound();
    void ButtonVibration();
    void UpdateOptionsIcons();
    void UpdateCurrentLevelText();
    void SetCurrentCharacterOverlay();
    void SetActiveLanguageButtonIndicator(const std::string& fileSuffix);
    // TimeRewardLife calls this after it has added and saved a claimed life, so the new count must
    // already be in GlobalVariables by then. The spelling is also the registered operation name.
    void UpadateHintAndLifeTextValues();
    void GetLifeButton();
    void PopUpWatchVideoHintButtonYes();
    void PopUpWatchVideoLifeButtonYes();

    void ButtonNext();
    void ButtonPrevious();
    void ButtonPlayLevel();
    void ButtonSetCharacter(const std::string& characterName);
    void HighlightSelectedCharacter(int index);
    void ChangeLocalizationLanguage(const std::string& fileSuffix);
    void ShowLanguageButtonIndicators();
    void HideLanguageButtonIndicators();
    void ShowLanguageSelectDialogFromPlay();
    void ShowLanguageSelectDialogFromOptions();

    void Created() override;
    void Update() override;

    void ShowVideoError() override;
    void ShowVideoRewarded(VideoReward reward) override;

private:
    void OneTimeSocialHint(const char* storedKey);
    void SetIconFromFlag(const char* path, bool on);
    void ToggleAudioSetting(void (AudioManager::*apply)(bool), bool AudioManager::*flag, const char* iconPath);
    void SetLanguageIndicatorHolders(bool active);
    void ShowLanguageMenu();
    // The language menu with its back button and marks, as opened from the options.
    void ShowLanguagesAsOptions();
};

// The character buttons' paths by stored name ("Zoe" shares Zeke's button).
const char* CharacterButtonPath(const std::string& storedName);
