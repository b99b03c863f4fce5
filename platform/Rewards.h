// The rewards package: a daily reward calendar and a timed reward, each a
// component that keeps its own clock and claim state in the stored settings.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Picture.h"
#include "platform/SceneEvent.h"

struct RewardEntry {
    std::string unit;
    int amount = 0;
    Picture picture;
};

class RewardDayEvent : public EventOf<int> { };
class RewardInitialisedEvent : public EventOf<bool, const std::string&> { };

class RewardCalendar : public Component {
public:
    std::vector<RewardEntry> rewards;
    bool resetStreak = true;
    RewardInitialisedEvent onInitialized;  // (failed, message)
    RewardDayEvent onPrizeClaimed;         // the day claimed

    virtual int AvailableDay() const = 0;
    virtual int LastClaimedDay() const = 0;
    virtual void Recheck() = 0;
    virtual double SecondsToNextDay() const = 0;
    virtual std::string FormatTime(double seconds) const = 0;
    virtual void Claim() = 0;
    virtual void AdvanceClock(double realSeconds) = 0;
    virtual void AddDebugOffset(double seconds) = 0;
};

class TimedReward : public Component {
public:
    double fullLength = 3600;
    std::vector<RewardEntry> rewards;
    bool randomChoice = false;
    RewardInitialisedEvent onInitialized;
    SceneEvent onCanClaim;

    virtual bool IsInitialized() const = 0;
    virtual bool IsClaimable() const = 0;
    virtual double SecondsLeft() const = 0;
    virtual std::string FormatTime(double seconds) const = 0;
    virtual void Claim() = 0;
    virtual void AdvanceClock(double realSeconds) = 0;
};
