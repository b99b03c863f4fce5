/*
 * Turns a timed reward into lives: once the timer reports that it is initialized, a routine
 * advances it every frame and shows the time left, and when a claim is due the button is enabled.
 * A click checks the lives maximum, picks a reward entry and has the timer accept the claim before
 * a life is added and saved. The timer must be on the same object and is looked up on creation,
 * before the subscriptions that depend on it.
 */
#include "menu/TimeRewardLife.h"

#include <random>

#include "core/AudioManager.h"
#include "core/GlobalVariables.h"
#include "core/Popups.h"
#include "core/RewardFlight.h"
#include "core/LocalizationManager.h"
#include "menu/MenuManager.h"
#include "platform/Analytics.h"
#include "platform/Button.h"
#include "platform/PanelGroup.h"
#include "platform/Rewards.h"
#include "platform/SceneObject.h"
#include "platform/Scenes.h"
#include "platform/TextLabel.h"

void TimeRewardLife::Created()
{
    rewardTimer = Object().GetComponent<TimedReward>();
    globalVariables = Scenes::FindFirst<GlobalVariables>();
    if (SceneObject* popup = Scenes::Find("Canvas/LifeMaximumPopUp"))
        lifeMaximumPopUp = popup->GetComponent<PanelGroup>();
}

// Pairs with Disabled, which drops both subscriptions, so a disabled component misses the timer's
// events and enabling it again doesn't double them.
void TimeRewardLife::Enabled()
{
    if (!rewardTimer)
        return;
    canClaim_ = rewardTimer->onCanClaim.Subscribe([this] { OnCanClaim(); });
    initialized_
        = rewardTimer->onInitialized.Subscribe([this](bool error, const std::string& message) { OnInitialize(error, message); });
}

void TimeRewardLife::Disabled()
{
    canClaim_.Remove();
    initialized_.Remove();
}

// The button starts disabled and waits for OnCanClaim.
void TimeRewardLife::Started()
{
    if (!buttonClaim)
        return;
    buttonClaim->interactable = false;
    claimClicked_ = buttonClaim->onClick.Subscribe([this] { ClaimClicked(); });
}

// At the maximum it returns before the button is disabled and before the timer is touched, so the
// reward stays ready to be claimed once a life has been spent.
void TimeRewardLife::ClaimClicked()
{
    if (!globalVariables || !rewardTimer)
        return;
    if (globalVariables->livesAmount >= globalVariables->maxLivesAmount) {
        Popups::Open(lifeMaximumPopUp);
        return;
    }
    if (buttonClaim)
        buttonClaim->interactable = false;
    const std::size_t entries = rewardTimer->rewards.size();
    if (entries == 1) {
        ClaimReward(0);
    } else if (entries > 1 && rewardTimer->randomChoice) {
        // Seeded once and shared by later claims. Both bounds are inclusive, hence entries - 1:
        // three rewards give index 0, 1 or 2.
        static std::mt19937 generator{std::random_device{}()};
        ClaimReward(static_cast<int>(std::uniform_int_distribution<std::size_t>(0, entries - 1)(generator)));
    }
}

// The index only tells the timer which entry is claimed; the gain is one life whichever it is. A
// claim the timer refuses changes nothing. The maximum is checked in ClaimClicked and not here, so
// a direct caller must check it first.
void TimeRewardLife::ClaimReward(int index)
{
    if (!rewardTimer || !globalVariables || index < 0 || index >= static_cast<int>(rewardTimer->rewards.size()))
        return;
    if (!rewardTimer->Claim(index))
        return;
    globalVariables->livesAmount += 1;
    // Stored now, so the frame's one write holds the claim and its life
    // together: a crash right after a claim neither loses the life nor
    // grants it again.
    globalVariables->SaveData();
    Services::Analytics().LogEvent("time_reward_claimed");
    if (rewardFlight && buttonClaim) {
        Vector3 at = buttonClaim->Object().Position();
        rewardFlight->Fly({at.x, at.y}, 1, globalVariables->livesAmount);
    }
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayClaimSound();
    if (MenuManager* menu = Scenes::FindFirst<MenuManager>())
        menu->UpadateHintAndLifeTextValues();
}

void TimeRewardLife::OnCanClaim()
{
    if (buttonClaim)
        buttonClaim->interactable = true;
    if (textInfo) {
        LocalizationManager* texts = LocalizationManager::Instance();
        textInfo->text = texts ? texts->GetLocalizedValue("key_click_to_claim_text") : std::string(missingLocalizedText);
    }
    if (buttonClaim && !buttonClaim->Object().ActiveInHierarchy())
        buttonClaim->Object().SetActive(true);
}

void TimeRewardLife::OnInitialize(bool error, const std::string&)
{
    if (!error)
        StartRoutine(TickTime());
}

// The clock moves before the text is written, so the label shows this frame's remaining time.
TimedRoutine TimeRewardLife::TickTime()
{
    for (;;) {
        if (rewardTimer)
            rewardTimer->AdvanceClock();
        UpdateTextInfo();
        co_await NextFrame();
    }
}

// Writes only while time is left; at 0 it leaves the label alone, or it would overwrite the claim
// text from OnCanClaim on the next frame.
void TimeRewardLife::UpdateTextInfo()
{
    if (rewardTimer && textInfo && rewardTimer->SecondsLeft() > 0)
        textInfo->text = rewardTimer->FormatTime(rewardTimer->SecondsLeft());
}
