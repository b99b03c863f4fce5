// The flow of one level scene: its header, question and popups, the three
// outcomes (completed, wrong move, skipped), the hint panel and the paid
// skip, and moving on to the next level or back to the menu.
#pragma once

#include <string>

#include "ads/AdvertResultScreen.h"
#include "platform/Component.h"
#include "platform/TimedRoutine.h"

class Animator;
class AudioManager;
class Button;
class GlobalVariables;
class Image;
class PanelGroup;
class RewardFlight;
class TextLabel;

class LevelMenu
    : public Component
    , public AdvertResultScreen {
public:
    GlobalVariables* globalVariables = nullptr;
    AudioManager* audioManager = nullptr;
    // The scene loader binds the popups, labels, buttons and animators at
    // the paths the type's registration gives (level/LevelTypes.cpp).
    PanelGroup* exitPopUp = nullptr;
    PanelGroup* watchVideoHintPopUp = nullptr;
    PanelGroup* watchVideoLifePopUp = nullptr;
    // What flies to the counters when a video pays out; may stay unset.
    RewardFlight* hintRewardFlight = nullptr;
    RewardFlight* lifeRewardFlight = nullptr;
    PanelGroup* noMoreLivesPopUp = nullptr;
    PanelGroup* levelComplete = nullptr;
    PanelGroup* levelSkipped = nullptr;
    PanelGroup* hintPanel = nullptr;
    PanelGroup* skipQuestionPopUp = nullptr;
    PanelGroup* rateUsPopUp = nullptr;
    TextLabel* levelNumberText = nullptr;
    TextLabel* questionText = nullptr;
    TextLabel* hintText = nullptr;
    TextLabel* hintNumberText = nullptr;
    TextLabel* punchLineText = nullptr;
    // The punch line again, on the skipped popup: a paid skip shows the trick too.
    TextLabel* skippedPunchLineText = nullptr;
    int hintUnlocked = 0;
    std::string firstHint;
    std::string secondHint;
    Button* nextHintButton = nullptr;
    Button* previousHintButton = nullptr;
    Animator* hintHolderAnimation = nullptr;
    Image* hintIcon = nullptr;
    Image* lifeIcon = nullptr;
    TextLabel* hintAmountText = nullptr;
    TextLabel* lifeAmountText = nullptr;
    TextLabel* skipButtonText = nullptr;
    Animator* winPanelAnimation = nullptr;
    Image* hintCharacter = nullptr;
    Image* levelCompleteCharacter = nullptr;
    Image* levelSkippedCharacter = nullptr;
    // "Show me" on the skipped popup and in the hint panel.
    SceneObject* showMeAfterSkip = nullptr;
    SceneObject* showMeInHints = nullptr;
    // Says how the second hint is had while only the first is bought: the
    // panel's arrow to it stays grey until then.
    SceneObject* secondHintClue = nullptr;
    bool rateUsDialogShown = false;

    // The store's app-details address; the application identifier follows it.
    std::string storeAppDetailsAddress = "https://store.outwit.example/store/apps/details?id=";

    void LevelCompleted() { StartRoutine(LevelCompletedCorutine()); }
    void WrongMove();
    void LevelSkipped() { StartRoutine(LevelSkippedCorutine()); }
    void ButtonNext();
    void ButtonHome();
    void ButtonExitYes();
    void OpenRateAppPage();
    void PlayButtonClickSound();
    void OpenPanelGroup(PanelGroup* group);
    void ClosePanelGroup(PanelGroup* group);
    void UpadateHintAndLifeTextValues();

    void ShowHintButton();
    void NextHintButton();
    void PreviousHintButton();
    void SkipButtonYes();
    void PopUpWatchVideoHintButtonYes();
    void PopUpWatchVideoLifeButtonYes();
    // "Show me" (the skipped popup; the hint panel once both hints are bought):
    // the level starts again and plays its solution to the player.
    void ShowMe();

    TimedRoutine LevelCompletedCorutine();
    TimedRoutine LevelSkippedCorutine();
    TimedRoutine WrongMoveCorutine();

    void Created() override;
    void Update() override;

    void ShowVideoError() override;
    void ShowVideoRewarded(VideoReward reward) override;

private:
    enum class Outcome { Completed, Skipped };
    TimedRoutine FinishedCorutine(Outcome outcome);
    void SetCharacterSprites();
    void SetLevelTexts();
    void ShowHint(int number);
    void UnlockNextLevel();
    void MoveOnToNextLevel();
    void AdvanceAndSave();
    // "Show me" shows where there is a solution to show and this screen is not one being shown.
    bool CanShowMe();
    void RefreshShowMeButtons();

    // The level this screen plays, as it was when the scene loaded: a skip moves the player on, "Show me" stays here.
    int level_ = 0;
    // This screen is the stage of a shown solution: it moves no progress, stores nothing and sends no level event.
    bool replaying_ = false;

    // A completed or skipped sequence has started in this level scene.
    bool finished_ = false;
    // The level is being skipped: it takes no further moves.
    bool skipping_ = false;
    // The player has paid to skip this level.
    bool skipPaid_ = false;
    // The player has been moved on past this level, once per level scene.
    bool movedOn_ = false;
};
