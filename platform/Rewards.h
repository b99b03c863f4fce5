// The rewards package: a daily reward calendar and a timed reward, each a
// component that keeps its own clock and claim state in the stored settings.
// Both read the device clock (the device panel's and scripts' offset
// included) and announce themselves initialised in their first frame, after
// every component of their scene has started.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "platform/Component.h"
#include "platform/ComponentTypes.h"
#include "platform/Json.h"
#include "platform/Picture.h"
#include "platform/SceneEvent.h"

struct RewardEntry {
    std::string unit;
    int amount = 0;
    Picture picture;
};

template<>
struct RecordFields<RewardEntry> {
    static constexpr auto fields = std::make_tuple(
        Field("unit", &RewardEntry::unit), Field("amount", &RewardEntry::amount), Field("picture", &RewardEntry::picture));
};

class RewardDayEvent : public EventOf<int> { };
class RewardInitialisedEvent : public EventOf<bool, const std::string&> { };

constexpr double secondsPerRewardDay = 24 * 60 * 60;

class RewardCalendar : public Component {
public:
    std::vector<RewardEntry> rewards;
    // Two whole days or more without a claim start the calendar again at day 1.
    bool resetStreak = true;
    RewardInitialisedEvent onInitialized;  // (failed, message)
    RewardDayEvent onPrizeClaimed;         // the day claimed, before the claim is stored

    // The day that may be claimed now, 0 when none.
    virtual int AvailableDay() const = 0;
    // The day of the latest claim in the current streak, 0 when none.
    virtual int LastClaimedDay() const = 0;
    virtual void Recheck() = 0;
    // Until 24 hours after the last claim; zero or less once a day is waiting.
    virtual double SecondsToNextDay() const = 0;
    // "07:05:09": hours, minutes and seconds; whole days are not shown.
    virtual std::string FormatTime(double seconds) const = 0;
    virtual void Claim() = 0;
    // Moves the clock on by the real time since it last moved.
    virtual void AdvanceClock() = 0;
    virtual void AddDebugOffset(double seconds) = 0;
};

class TimedReward : public Component {
public:
    double fullLength = 3600;
    std::vector<RewardEntry> rewards;
    bool randomChoice = false;
    RewardInitialisedEvent onInitialized;  // (failed, message)
    SceneEvent onCanClaim;                 // once each time the timer runs out
    RewardDayEvent onPrizeClaimed;         // the reward index claimed

    virtual bool IsInitialized() const = 0;
    virtual bool IsClaimable() const = 0;
    virtual double SecondsLeft() const = 0;
    // "00:59:59", or "01 days 00:59:59" from a day on.
    virtual std::string FormatTime(double seconds) const = 0;
    // Restarts the timer and stores the claim; false (and nothing stored)
    // while the timer has not run out.
    virtual bool Claim(int index) = 0;
    // Moves the clock on by the real time since it last moved.
    virtual void AdvanceClock() = 0;
};
