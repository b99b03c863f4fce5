// The main menu's free life: counts down the timed reward on the same
// object, enables its button when the timer has run out, and adds one life
// per claim, never beyond the maximum.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/SceneEvent.h"
#include "platform/TimedRoutine.h"

class Button;
class GlobalVariables;
class PanelGroup;
class RewardFlight;
class TextLabel;
class TimedReward;

class TimeRewardLife : public Component {
public:
    Button* buttonClaim = nullptr;
    // What flies to the lives when one is claimed; may stay unset.
    RewardFlight* rewardFlight = nullptr;
    TextLabel* textInfo = nullptr;
    TimedReward* rewardTimer = nullptr;
    GlobalVariables* globalVariables = nullptr;
    PanelGroup* lifeMaximumPopUp = nullptr;

    void ClaimReward(int index);
    void OnCanClaim();
    void OnInitialize(bool error, const std::string& errorMessage);
    void UpdateTextInfo();

    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Started() override;

private:
    TimedRoutine TickTime();
    void ClaimClicked();

    // The timer's events while enabled; the claim button's clicks from the
    // start on. Each goes with this component, whichever object goes first.
    Subscription canClaim_;
    Subscription initialized_;
    Subscription claimClicked_;
};
