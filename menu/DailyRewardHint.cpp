/*
 * Runs the daily reward popup on top of a RewardCalendar, which decides the days while this class
 * draws them and pays out. Created finds the calendar that Enabled subscribes to, and Started
 * fills the cells and hooks up the buttons. The calendar's initialized event opens the popup if a
 * day is waiting and starts the per-frame countdown. A claim goes to the calendar and comes back
 * as its prize event, which is where the hints are added. UpdateUI and CheckTimeDifference share
 * readyToClaim, which pauses the countdown while a day is waiting.
 */
#include "menu/DailyRewardHint.h"

#include "core/AudioManager.h"
#include "core/GlobalVariables.h"
#include "core/Popups.h"
#include "core/RewardFlight.h"
#include "menu/DailyRewardHintUI.h"
#include "menu/MenuManager.h"
#include "platform/Button.h"
#include "platform/PanelGroup.h"
#include "platform/Rewards.h"
#include "platform/SceneObject.h"
#include "platform/Scenes.h"
#include "platform/TextLabel.h"

void DailyRewardHint::Created()
{
    ClosePanelGroup(dailyRewardPopUp);
    rewardCalendar = Object().GetComponent<RewardCalendar>();
    globalVariables = Scenes::FindFirst<GlobalVariables>();
}

void DailyRewardHint::Enabled()
{
    if (!rewardCalendar)
        return;
    prizeClaimed_ = rewardCalendar->onPrizeClaimed.Subscribe([this](int day) { OnClaimPrize(day); });
    initialized_ = rewardCalendar->onInitialized.Subscribe(
        [this](bool error, const std::string& message) { OnInitialize(error, message); });
}

void DailyRewardHint::Disabled()
{
    prizeClaimed_.Remove();
    initialized_.Remove();
}

void DailyRewardHint::Started()
{
    // Stays off until UpdateUI finds a cell whose day is waiting.
    if (getRewardButton)
        getRewardButton->interactable = false;
    // Cells get their day numbers before UpdateUI runs below, since it compares those numbers with
    // the calendar's.
    InitializeRewardCells();
    if (getRewardButton)
        getRewardClicked_ = getRewardButton->onClick.Subscribe([this] { OpenPanelGroup(dailyRewardPopUp); });
    if (buttonClaim)
        claimClicked_ = buttonClaim->onClick.Subscribe([this] { ClaimClicked(); });
    if (panelDebug)
        panelDebug->SetActive(isDebug);
    if (buttonAdvanceDay)
        advanceDayClicked_ = buttonAdvanceDay->onClick.Subscribe([this] {
            if (rewardCalendar)
                rewardCalendar->AddDebugOffset(secondsPerRewardDay);
            UpdateUI();
        });
    if (buttonAdvanceHour)
        advanceHourClicked_ = buttonAdvanceHour->onClick.Subscribe([this] {
            if (rewardCalendar)
                rewardCalendar->AddDebugOffset(60 * 60);
            UpdateUI();
        });
    UpdateUI();
}

void DailyRewardHint::ClaimClicked()
{
    // No hints are added here; OnClaimPrize does that when the calendar reports the prize.
    if (rewardCalendar)
        rewardCalendar->Claim();
    // UpdateUI sets this again from the calendar, but returns early when there is none.
    readyToClaim = false;
    UpdateUI();
}

void DailyRewardHint::InitializeRewardCells()
{
    if (!rewardCalendar)
        return;
    // Days count from 1 and both lists from 0, so day 1 takes rewards[0] and the first cell.
    for (std::size_t day = 1; day <= rewardCalendar->rewards.size(); ++day) {
        // Scene data with fewer cells than days draws the days it has.
        if (day > dailyRewardCells.size() || !dailyRewardCells[day - 1])
            break;
        DailyRewardHintUI& cell = *dailyRewardCells[day - 1];
        cell.day = static_cast<int>(day);
        cell.reward = rewardCalendar->rewards[day - 1];
        cell.Initialize();
    }
}

void DailyRewardHint::UpdateUI()
{
    if (!rewardCalendar)
        return;
    // Comes before the two reads, so that the cells are drawn from the rechecked state.
    rewardCalendar->Recheck();
    const int available = rewardCalendar->AvailableDay();
    const int lastClaimed = rewardCalendar->LastClaimedDay();
    bool waiting = false;
    for (DailyRewardHintUI* cell : dailyRewardCells) {
        if (!cell)
            continue;
        // With day 3 available and day 2 last claimed, cells 1 and 2 show as claimed, 3 as waiting
        // and the rest as later days. The available day is tested first, so it wins if both
        // conditions hold.
        if (cell->day == available)
            cell->state = DailyRewardHintUI::DailyRewardState::UNCLAIMED_AVAILABLE;
        else if (cell->day <= lastClaimed)
            cell->state = DailyRewardHintUI::DailyRewardState::CLAIMED;
        else
            cell->state = DailyRewardHintUI::DailyRewardState::UNCLAIMED_UNAVAILABLE;
        cell->Refresh();
        waiting = waiting || cell->day == available;
    }
    if (buttonClaim)
        buttonClaim->Object().SetActive(waiting);
    if (getRewardButton)
        getRewardButton->interactable = waiting;
    // When no day waits the text is left alone, because CheckTimeDifference writes the countdown
    // there.
    if (waiting && textTimeDue)
        textTimeDue->text = "Get it!";
    readyToClaim = waiting;
}

void DailyRewardHint::OnInitialize(bool error, const std::string&)
{
    if (error || !rewardCalendar)
        return;
    const int available = rewardCalendar->AvailableDay();
    UpdateUI();
    if (available >= 1)
        OpenPanelGroup(dailyRewardPopUp);
    CheckTimeDifference();
    StartRoutine(TickTime());
}

TimedRoutine DailyRewardHint::TickTime()
{
    // Never ends by itself; the wait for the next frame hands control back on each pass. The clock
    // moves first, so the time shown belongs to the current frame.
    for (;;) {
        if (rewardCalendar)
            rewardCalendar->AdvanceClock();
        CheckTimeDifference();
        co_await NextFrame();
    }
}

void DailyRewardHint::CheckTimeDifference()
{
    if (readyToClaim || !rewardCalendar)
        return;
    const double left = rewardCalendar->SecondsToNextDay();
    // UpdateUI replaces this flag with what the calendar says. If no day is waiting yet, it drops
    // back to false and the next frame checks again.
    if (left <= 0) {
        readyToClaim = true;
        UpdateUI();
    } else if (textTimeDue) {
        textTimeDue->text = rewardCalendar->FormatTime(left);
    }
}

void DailyRewardHint::OnClaimPrize(int day)
{
    // A day outside the reward list, such as 0 or 8 with seven rewards, adds no hints, but the
    // button, sounds and popup below are still handled.
    if (rewardCalendar && day >= 1 && day <= static_cast<int>(rewardCalendar->rewards.size()) && globalVariables) {
        const int amount = rewardCalendar->rewards[day - 1].amount;
        // Added before the flight, which is given the new total: 5 hints plus a reward of 3 passes
        // 3 and 8.
        globalVariables->hintAmount += amount;
        if (rewardFlight && buttonClaim) {
            Vector3 at = buttonClaim->Object().Position();
            rewardFlight->Fly({at.x, at.y}, amount, globalVariables->hintAmount);
        }
        // Stored now, in the frame of the calendar's claim, so that the
        // frame's one write keeps the claim and its hints together.
        globalVariables->SaveData();
    }
    if (getRewardButton)
        getRewardButton->interactable = false;
    if (AudioManager* audio = Scenes::FindFirst<AudioManager>()) {
        audio->PlayWinSound();
        audio->PlayClaimSound();
    }
    if (MenuManager* menu = Scenes::FindFirst<MenuManager>())
        menu->UpadateHintAndLifeTextValues();
    ClosePanelGroup(dailyRewardPopUp);
}

void DailyRewardHint::OpenPanelGroup(PanelGroup* panel) { Popups::Open(panel); }

void DailyRewardHint::ClosePanelGroup(PanelGroup* panel) { Popups::Close(panel); }
