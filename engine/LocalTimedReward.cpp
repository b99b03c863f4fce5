#include "engine/LocalTimedReward.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/StoredTime.h"
#include "platform/Application.h"
#include "platform/StoredSettings.h"

// Initialised in the first frame, once every component of the scene has
// started, as a network time service's answer would come.
void LocalTimedReward::Update()
{
    if (initialized_)
        return;
    clock_.Obtain();
    const double now = clock_.Now();
    // An unreadable time counts as a claim made now: bad data never grants.
    auto stored = StoredTime::Read(Settings(), Key(), StoredTime::Kind::Moment, now);
    if (!stored)
        StoredTime::Write(Settings(), Key(), now);
    lastClaim_ = stored.value_or(now);
    secondsLeft_ = fullLength;
    initialized_ = true;
    onInitialized.Invoke(false, "");
    MeasureTimer();
}

void LocalTimedReward::AppPaused(bool paused)
{
    if (paused || !initialized_)
        return;
    clock_.Obtain();
    MeasureTimer();
}

void LocalTimedReward::AdvanceClock()
{
    clock_.Advance();
    MeasureTimer();
}

// A clock set back before the last claim only lengthens the wait; the
// claimable state, once reached, is left only by a claim.
void LocalTimedReward::MeasureTimer()
{
    if (!initialized_ || claimable_)
        return;
    secondsLeft_ = lastClaim_ + fullLength - clock_.Now();
    if (secondsLeft_ <= 0) {
        claimable_ = true;
        onCanClaim.Invoke();
    }
}

bool LocalTimedReward::Claim(int index)
{
    if (!claimable_) {
        Log::Error("Timed reward claimed before its timer ran out");
        return false;
    }
    lastClaim_ = clock_.Now();
    StoredTime::Write(Settings(), Key(), lastClaim_);
    secondsLeft_ = fullLength;
    claimable_ = false;
    onPrizeClaimed.Invoke(index);
    return true;
}

std::string LocalTimedReward::FormatTime(double seconds) const
{
    // Clamped first: a cast of a value past the integers' range is undefined.
    long long whole = std::isfinite(seconds) ? static_cast<long long>(std::floor(std::clamp(seconds, 0.0, 1e12))) : 0;
    long long days = whole / 86400;
    char text[48];
    if (days > 0)
        std::snprintf(
            text, sizeof text, "%02lld days %02lld:%02lld:%02lld", days, (whole / 3600) % 24, (whole / 60) % 60, whole % 60);
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600, (whole / 60) % 60, whole % 60);
    return text;
}
