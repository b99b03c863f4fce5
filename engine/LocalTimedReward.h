// The timed reward on this machine: the time of the last claim lives in the
// profile's stored settings under `storageKey` (a new installation stores
// the moment it first started, so its first wait survives a restart); the
// timer is what is left of the full length by the device clock (RewardClock).
#pragma once

#include <string>

#include "engine/RewardClock.h"
#include "platform/Rewards.h"

class LocalTimedReward : public TimedReward {
public:
    std::string storageKey = "TimeReward";

    bool IsInitialized() const override { return initialized_; }
    bool IsClaimable() const override { return claimable_; }
    double SecondsLeft() const override { return secondsLeft_; }
    std::string FormatTime(double seconds) const override;
    bool Claim(int index) override;
    void AdvanceClock() override;

    void Update() override;
    void AppPaused(bool paused) override;

private:
    std::string Key() const { return storageKey + "LastClaimTime"; }
    void MeasureTimer();

    RewardClock clock_;
    bool initialized_ = false;
    bool claimable_ = false;
    double lastClaim_ = 0;
    double secondsLeft_ = 0;
};
