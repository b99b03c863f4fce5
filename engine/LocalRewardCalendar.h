// The daily reward calendar on this machine: the last claim (day and time)
// and the debug offset live in the profile's stored settings under
// `storageKey`; the time is the device clock (RewardClock).
#pragma once

#include <string>

#include "engine/RewardClock.h"
#include "platform/Rewards.h"

class LocalRewardCalendar : public RewardCalendar {
public:
    std::string storageKey = "DailyReward";

    int AvailableDay() const override { return availableDay_; }
    int LastClaimedDay() const override { return lastClaimedDay_; }
    void Recheck() override;
    double SecondsToNextDay() const override;
    std::string FormatTime(double seconds) const override;
    void Claim() override;
    void AdvanceClock() override;
    void AddDebugOffset(double seconds) override;

    // The calendar's time: the device clock and the debug offset.
    double Now() const;

    void Created() override;
    void Update() override;
    void AppPaused(bool paused) override;

private:
    std::string Key(const char* name) const { return storageKey + name; }

    RewardClock clock_;
    double debugOffset_ = 0;
    bool initialized_ = false;
    int availableDay_ = 0;
    int lastClaimedDay_ = 0;
};
