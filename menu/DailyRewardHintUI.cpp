/*
 * Fills one cell's label and background; an amount of 5 reads "+5", while zero or less shows the
 * reward's unit instead.
 */
#include "menu/DailyRewardHintUI.h"

#include "platform/Image.h"
#include "platform/TextLabel.h"

void DailyRewardHintUI::Initialize()
{
    if (textReward)
        textReward->text = reward.amount > 0 ? "+" + std::to_string(reward.amount) : reward.unit;
}

void DailyRewardHintUI::Refresh()
{
    if (imageRewardBackground)
        imageRewardBackground->picture = state == DailyRewardState::UNCLAIMED_UNAVAILABLE ? unclaimedSprite : claimedSprite;
}
