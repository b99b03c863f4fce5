// The main menu's daily reward: draws the seven-day calendar from the reward
// calendar on the same object, opens its popup when a day is waiting, counts
// down to the next day and adds the claimed day's hints to the shared state.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/SceneEvent.h"
#include "platform/TimedRoutine.h"

class Button;
class DailyRewardHintUI;
class GlobalVariables;
class PanelGroup;
class RewardCalendar;
class RewardFlight;
class SceneObject;
class TextLabel;

class DailyRewardHint : public Component {
public:
    PanelGroup* dailyRewardPopUp = nullptr;
    bool isDebug = false;
    SceneObject* panelDebug = nullptr;
    Button* buttonAdvanceDay = nullptr;
    Button* buttonAdvanceHour = nullptr;
    Button* getRewardButton = nullptr;
    Button* buttonClaim = nullptr;
    // What flies to the hint count when a day is claimed; may stay unset.
    RewardFlight* rewardFlight = nullptr;
    TextLabel* textTimeDue = nullptr;
    bool readyToClaim = false;
    std::vector<DailyRewardHintUI*> dailyRewardCells;
    RewardCalendar* rewardCalendar = nullptr;
    GlobalVariables* globalVariables = nullptr;

    void InitializeRewardCells();
    void UpdateUI();
    void CheckTimeDifference();
    void OnClaimPrize(int day);
    void OnInitialize(bool error, const std::string& errorMessage);

    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Started() override;

private:
    TimedRoutine TickTime();
    void OpenPanelGroup(PanelGroup* panel);
    void ClosePanelGroup(PanelGroup* panel);
    void ClaimClicked();

    // The calendar's events while enabled; the buttons' clicks from the
    // start on. Each goes with this component, whichever object goes first.
    Subscription prizeClaimed_;
    Subscription initialized_;
    Subscription getRewardClicked_;
    Subscription claimClicked_;
    Subscription advanceDayClicked_;
    Subscription advanceHourClicked_;
};
