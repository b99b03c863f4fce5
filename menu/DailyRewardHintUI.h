// One day cell of the daily reward calendar: the amount it grants and a
// background lit for the days claimed and the day waiting, unlit for later ones.
#pragma once

#include "platform/Component.h"
#include "platform/Picture.h"
#include "platform/Rewards.h"

class Image;
class TextLabel;

class DailyRewardHintUI : public Component {
public:
    enum class DailyRewardState { UNCLAIMED_AVAILABLE = 0, UNCLAIMED_UNAVAILABLE = 1, CLAIMED = 2 };

    Image* imageRewardBackground = nullptr;
    TextLabel* textReward = nullptr;
    Picture claimedSprite;
    Picture unclaimedSprite;
    int day = 0;
    RewardEntry reward;
    DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;

    void Initialize();
    void Refresh();
};
