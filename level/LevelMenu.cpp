#include "level/LevelMenu.h"

#include "ads/AdsManager.h"
#include "core/AudioManager.h"
#include "core/GlobalVariables.h"
#include "core/LocalizationManager.h"
#include "core/Popups.h"
#include "core/RewardFlight.h"
#include "platform/Analytics.h"
#include "platform/Animator.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/PanelGroup.h"
#include "platform/Resources.h"
#include "platform/Scenes.h"
#include "platform/SceneObject.h"
#include "platform/SolutionReplay.h"
#include "platform/TextLabel.h"

namespace {
void SetText(TextLabel* label, const std::string& text)
{
    if (label)
        label->text = text;
}
void SetInteractable(Button* button, bool interactable)
{
    if (button)
        button->interactable = interactable;
}
void Play(Animator* animator, const char* state)
{
    if (animator)
        animator->Play(state);
}
}

void LevelMenu::Created()
{
    globalVariables = Scenes::FindFirst<GlobalVariables>();
    audioManager = Scenes::FindFirst<AudioManager>();
    // The scene loader has bound the popups, labels, buttons and animators by their paths.
    replaying_ = Replays::Showing();
    level_ = globalVariables ? globalVariables->currentLevel : 0;

    if (LocalizationManager* texts = LocalizationManager::Instance()) {
        // With no "key_skip" item the label keeps the text the scene gave it.
        if (auto skip = texts->FirstItemWithKey("key_skip"))
            SetText(skipButtonText, *skip);
    }
    hintUnlocked = 0;
    SetCharacterSprites();
    UpadateHintAndLifeTextValues();
    SetLevelTexts();
    RefreshShowMeButtons();
    if (globalVariables && !replaying_)
        Services::Analytics().LogEvent("level_begin", "level_id", globalVariables->currentLevel);
}

void LevelMenu::SetCharacterSprites()
{
    if (!globalVariables)
        return;
    if (hintCharacter)
        hintCharacter->picture = globalVariables->currentCharacterNormal;
    if (levelCompleteCharacter)
        levelCompleteCharacter->picture = globalVariables->currentCharacterHappy;
    if (levelSkippedCharacter)
        levelSkippedCharacter->picture = globalVariables->currentCharacterHappy;
}

void LevelMenu::SetLevelTexts()
{
    if (!globalVariables)
        return;
    int level = globalVariables->currentLevel;
    SetText(levelNumberText, std::to_string(level));
    LocalizationManager* texts = LocalizationManager::Instance();
    auto* questions = texts ? &texts->loadedQuestionsData.questions : nullptr;
    if (questions && level >= 1 && static_cast<std::size_t>(level) <= questions->size()) {
        const auto& record = (*questions)[level - 1];
        SetText(questionText, record.question);
        SetText(punchLineText, record.punch_line);
        SetText(skippedPunchLineText, record.punch_line);
        firstHint = record.hint_1;
        secondHint = record.hint_2;
    } else {
        // A question file shorter than the levels is a data error (outwit
        // check finds it); the level still plays, without its texts.
        bool loaded = texts && !texts->LoadedLanguage().empty();
        Log::Error(DataError{loaded ? Resources::TextFile(QuestionsResourceName(texts->LoadedLanguage())) : "",
            loaded ? "/questions" : "", "no question record for level " + std::to_string(level)});
        std::string missing = texts ? texts->missingTextString : std::string(missingLocalizedText);
        SetText(questionText, missing);
        SetText(punchLineText, missing);
        SetText(skippedPunchLineText, missing);
        firstHint = secondHint = missing;
    }
    SetText(hintText, firstHint);
    SetText(hintNumberText, std::to_string(hintUnlocked) + "/2");
}

void LevelMenu::UpadateHintAndLifeTextValues()
{
    if (!globalVariables)
        return;
    SetText(hintAmountText, std::to_string(globalVariables->hintAmount));
    // The label is the same whatever livesAmount holds; the count shows only in how far the icon
    // is filled.
    SetText(lifeAmountText, "∞");
    if (hintIcon)
        hintIcon->color
            = globalVariables->hintAmount >= 1 ? Color::FromBytes(255, 213, 105, 255) : Color::FromBytes(255, 255, 255, 255);
    if (lifeIcon) {
        // Dividing as floats keeps the fraction: 2 lives of 5 fill 0.4 of the icon.
        float lives = static_cast<float>(globalVariables->livesAmount);
        float full = static_cast<float>(globalVariables->maxLivesAmount);
        // A full mark of zero would divide by zero; any life then fills the icon.
        lifeIcon->fillAmount = full > 0 ? lives / full : (lives > 0 ? 1.0f : 0.0f);
    }
}

void LevelMenu::Update()
{
    if (Input::BackKeyWentDown())
        OpenPanelGroup(exitPopUp);
}

// Both endings run the same routine and so share finished_: whichever starts first shuts the other
// out.
TimedRoutine LevelMenu::LevelCompletedCorutine() { return FinishedCorutine(Outcome::Completed); }
TimedRoutine LevelMenu::LevelSkippedCorutine() { return FinishedCorutine(Outcome::Skipped); }

TimedRoutine LevelMenu::FinishedCorutine(Outcome outcome)
{
    // A level moves the player on once per level shown: a second completion,
    // or a skip after solving, during the win wait would advance again and
    // leave the next level unseen.
    if (finished_)
        co_return;
    finished_ = true;
    skipping_ = outcome == Outcome::Skipped;
    Play(winPanelAnimation, "WinAnimation");
    // A skip plays the sound regardless: the audio manager mutes it when sound is off.
    if (audioManager && (outcome == Outcome::Skipped || audioManager->isSoundOn))
        audioManager->PlayWinSound();
    co_await WaitForSeconds(2.5);
    // A shown solution is not a finished level: no advert is due for it, nothing moves on.
    if (AdsManager* ads = AdsManager::Instance(); ads && !replaying_)
        ads->ShowInterstitailOnLevelFinished();
    co_await NextFrame();
    OpenPanelGroup(outcome == Outcome::Completed ? levelComplete : levelSkipped);
    if (!replaying_)
        AdvanceAndSave();
    RefreshShowMeButtons();
}

// Done again after a paid skip's wait it changes nothing: the level is then
// no longer the last one unlocked.
void LevelMenu::UnlockNextLevel()
{
    GlobalVariables& state = *globalVariables;
    // A stored value outside the levels that exist counts as the nearest one.
    if (state.currentLevel < state.numerOfLevels && state.currentLevel == state.UnlockedLevel())
        state.lastLevelUnclocked = state.UnlockedLevel() + 1;
}

void LevelMenu::MoveOnToNextLevel()
{
    if (movedOn_)
        return;
    movedOn_ = true;
    GlobalVariables& state = *globalVariables;
    UnlockNextLevel();
    if (state.currentLevel < state.numerOfLevels)
        state.currentLevel += 1;
}

void LevelMenu::AdvanceAndSave()
{
    if (!globalVariables)
        return;
    MoveOnToNextLevel();
    globalVariables->SaveData();
}

void LevelMenu::WrongMove()
{
    if (!skipping_)
        StartRoutine(WrongMoveCorutine());
}

TimedRoutine LevelMenu::WrongMoveCorutine()
{
    Play(winPanelAnimation, "LoseAnimation");
    if (audioManager && audioManager->isSoundOn)
        audioManager->PlayLoseSound();
    if (audioManager && audioManager->isVibrationOn && !replaying_)
        Device::Vibrate();
    Play(hintHolderAnimation, "HintScale");
    UpadateHintAndLifeTextValues();
    if (globalVariables && globalVariables->livesAmount <= 0) {
        co_await WaitForSeconds(0.5);
        OpenPanelGroup(noMoreLivesPopUp);
    }
    if (globalVariables && !replaying_)
        globalVariables->SaveData();
}

void LevelMenu::ButtonNext()
{
    if (!globalVariables)
        return;
    // The level was already advanced, so 11 is what finishing level 10 leaves. The first press
    // shows the rating pop-up instead of loading; the flag lets the next call through to load
    // Level11, and is then cleared.
    if (globalVariables->currentLevel == 11 && !rateUsDialogShown) {
        ClosePanelGroup(levelComplete);
        OpenPanelGroup(rateUsPopUp);
        rateUsDialogShown = true;
        return;
    }
    // After the last level currentLevel has not moved, so the same level loads again.
    Scenes::Load("Level" + std::to_string(globalVariables->currentLevel));
    rateUsDialogShown = false;
}

void LevelMenu::ButtonHome()
{
    // Leaving while a paid skip waits: the player has the level they paid for.
    if (skipPaid_ && globalVariables)
        MoveOnToNextLevel();
    Scenes::Load("Main");
    if (globalVariables)
        globalVariables->SaveData();
}

void LevelMenu::ButtonExitYes() { ButtonHome(); }

void LevelMenu::OpenRateAppPage()
{
    Application::OpenUrl(storeAppDetailsAddress + Application::Identifier());
    // The rating pop-up has set rateUsDialogShown, so this call goes on to load the level rather
    // than showing the pop-up again.
    ButtonNext();
}

void LevelMenu::PlayButtonClickSound()
{
    if (audioManager)
        audioManager->PlayClickSound();
}

void LevelMenu::ShowVideoError() { OpenPanelGroup(FindVideoErrorPopup("CanvasMenu/WatchVideoErrorPopUp")); }

void LevelMenu::ShowVideoRewarded(VideoReward reward)
{
    UpadateHintAndLifeTextValues();
    if (globalVariables)
        RewardFlight::FlyFromPopup(reward == VideoReward::Hint ? hintRewardFlight : lifeRewardFlight,
            reward == VideoReward::Hint ? watchVideoHintPopUp : watchVideoLifePopUp,
            reward == VideoReward::Hint ? globalVariables->hintAmount : globalVariables->livesAmount, [] {
                AdsManager* ads = AdsManager::Instance();
                return ads && ads->IsVideoShowing();
            });
    if (reward == VideoReward::Hint) {
        ClosePanelGroup(watchVideoHintPopUp);
    } else {
        ClosePanelGroup(watchVideoLifePopUp);
        ClosePanelGroup(noMoreLivesPopUp);
    }
}

void LevelMenu::OpenPanelGroup(PanelGroup* group) { Popups::Open(group); }

void LevelMenu::ClosePanelGroup(PanelGroup* group) { Popups::Close(group); }

// Shows hint 1 or 2 and lets the buttons page only towards the other one. It neither opens the
// panel nor spends a hint.
void LevelMenu::ShowHint(int number)
{
    SetText(hintText, number == 1 ? firstHint : secondHint);
    SetText(hintNumberText, number == 1 ? "1/2" : "2/2");
    SetInteractable(nextHintButton, number == 1);
    SetInteractable(previousHintButton, number == 2);
}

void LevelMenu::ShowHintButton()
{
    if (!globalVariables)
        return;
    if (hintUnlocked >= 2) {
        OpenPanelGroup(hintPanel);
        RefreshShowMeButtons();
        return;
    }
    if (globalVariables->hintAmount >= 1) {
        OpenPanelGroup(hintPanel);
        hintUnlocked += 1;
        globalVariables->hintAmount -= 1;
        UpadateHintAndLifeTextValues();
        if (hintUnlocked == 1) {
            SetText(hintText, firstHint);
            SetText(hintNumberText, "1/2");
        } else {
            ShowHint(2);
        }
        RefreshShowMeButtons();
        if (secondHintClue)
            secondHintClue->SetActive(hintUnlocked == 1);
        return;
    }
    OpenPanelGroup(watchVideoHintPopUp);
}

// Paging is free: hintAmount and hintUnlocked stay as they are.
void LevelMenu::NextHintButton() { ShowHint(2); }
void LevelMenu::PreviousHintButton() { ShowHint(1); }

void LevelMenu::SkipButtonYes()
{
    if (!globalVariables)
        return;
    // Solved or skipped already: nothing more to pay for.
    if (finished_) {
        ClosePanelGroup(skipQuestionPopUp);
        return;
    }
    if (globalVariables->hintAmount < 2) {
        ClosePanelGroup(skipQuestionPopUp);
        OpenPanelGroup(watchVideoHintPopUp);
        return;
    }
    // The payment and what it buys are stored in one write, now: a quit, a
    // crash or a Home during the wait can lose neither without the other.
    globalVariables->hintAmount -= 2;
    UnlockNextLevel();
    skipPaid_ = true;
    globalVariables->SaveData();
    UpadateHintAndLifeTextValues();
    StartRoutine(LevelSkippedCorutine());
    Services::Analytics().LogEvent("level_skiped", "level_id", globalVariables->currentLevel);
    ClosePanelGroup(skipQuestionPopUp);
}

void LevelMenu::PopUpWatchVideoHintButtonYes() { AskForRewardedVideo(VideoReward::Hint); }
void LevelMenu::PopUpWatchVideoLifeButtonYes() { AskForRewardedVideo(VideoReward::Life); }

bool LevelMenu::CanShowMe()
{
    SolutionReplay* replay = Replays::Find();
    return !replaying_ && replay && replay->CanShow(level_);
}

void LevelMenu::RefreshShowMeButtons()
{
    bool can = (showMeAfterSkip || showMeInHints) && CanShowMe();
    if (showMeAfterSkip)
        showMeAfterSkip->SetActive(can && finished_);
    if (showMeInHints)
        showMeInHints->SetActive(can && hintUnlocked >= 2);
}

void LevelMenu::ShowMe()
{
    SolutionReplay* replay = Replays::Find();
    // Only where its button shows: after the level is over, or with both hints open.
    if (!globalVariables || !replay || !CanShowMe() || !(finished_ || hintUnlocked >= 2))
        return;
    // What the player has spent so far is stored before the replay, which stores nothing.
    globalVariables->SaveData();
    if (!replay->Show(level_)) {
        RefreshShowMeButtons();
        return;
    }
    // After a skip the player is on the next level already; the replay, and the fresh start after it, are this one.
    globalVariables->currentLevel = level_;
}
