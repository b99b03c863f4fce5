// The main menu's daily reward: draws the seven-day calendar from the reward
// calendar on the same object, opens its popup when a day is waiting, counts
// down to the next day and adds the claimed day's hints to the shared state.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/TimedRoutine.h"

class Button;
class DailyRewardHintUI;
class GlobalVariables;
class PanelGroup;
class RewardCalendar;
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

    std::size_t claimToken_ = 0;
    std::size_t initializeToken_ = 0;
    bool subscribed_ = false;
};
