#include "engine/LocalRewardCalendar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/StoredTime.h"
#include "platform/Application.h"
#include "platform/StoredSettings.h"

void LocalRewardCalendar::Created()
{
    clock_.Obtain();
    debugOffset_ = StoredTime::Read(Settings(), Key("DebugOffset"), StoredTime::Kind::Offset, 0).value_or(0);
}

// The answer comes in the first frame, as a network time service's would:
// by then every component of the scene has started and drawn its cells.
void LocalRewardCalendar::Update()
{
    if (initialized_)
        return;
    initialized_ = true;
    clock_.Obtain();
    Recheck();
    onInitialized.Invoke(false, "");
}

void LocalRewardCalendar::AppPaused(bool paused)
{
    if (paused)
        return;
    clock_.Obtain();
    Recheck();
}

double LocalRewardCalendar::Now() const { return clock_.Now() + debugOffset_; }

void LocalRewardCalendar::AdvanceClock() { clock_.Advance(); }

void LocalRewardCalendar::AddDebugOffset(double seconds)
{
    debugOffset_ += seconds;
    StoredTime::Write(Settings(), Key("DebugOffset"), debugOffset_);
}

void LocalRewardCalendar::Recheck()
{
    const int days = static_cast<int>(rewards.size());
    const int storedDay = Settings().GetInt(Key("LastClaimedDay"), 0);
    // An unreadable claim time counts as a claim made now: bad data never grants.
    auto claimedAt = StoredTime::Read(Settings(), Key("LastClaimTime"), StoredTime::Kind::Moment, Now());
    if (!claimedAt || storedDay <= 0) {
        availableDay_ = 1;
        lastClaimedDay_ = 0;
        return;
    }
    // A clock set back before the last claim gives a negative wait: nothing
    // is waiting until a whole day after that claim, so no day is granted twice.
    const double elapsed = Now() - *claimedAt;
    lastClaimedDay_ = storedDay;
    if (elapsed < secondsPerRewardDay) {
        availableDay_ = 0;
    } else if (elapsed < 2 * secondsPerRewardDay || !resetStreak) {
        if (storedDay >= days) {
            availableDay_ = 1;
            lastClaimedDay_ = 0;
        } else {
            availableDay_ = storedDay + 1;
        }
    } else {
        availableDay_ = 1;
        lastClaimedDay_ = 0;
    }
}

double LocalRewardCalendar::SecondsToNextDay() const
{
    if (Settings().GetInt(Key("LastClaimedDay"), 0) <= 0)
        return 0;
    auto claimedAt = StoredTime::Read(Settings(), Key("LastClaimTime"), StoredTime::Kind::Moment, Now());
    if (!claimedAt)
        return 0;
    return *claimedAt + secondsPerRewardDay - Now();
}

std::string LocalRewardCalendar::FormatTime(double seconds) const
{
    // Clamped first: a cast of a value past the integers' range is undefined.
    long long whole = std::isfinite(seconds) ? static_cast<long long>(std::floor(std::clamp(seconds, 0.0, 1e12))) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", (whole / 3600) % 24, (whole / 60) % 60, whole % 60);
    return text;
}

void LocalRewardCalendar::Claim()
{
    // The clock may have moved since the menu last looked.
    Recheck();
    const int day = availableDay_;
    if (day < 1) {
        Log::Error("Daily reward claimed with no day available");
        return;
    }
    // The store writes a frame's changes at once at its end, so what the
    // listeners grant (when they store it now) and the claim are kept together.
    onPrizeClaimed.Invoke(day);
    Settings().SetInt(Key("LastClaimedDay"), day);
    StoredTime::Write(Settings(), Key("LastClaimTime"), Now());
    Recheck();
}
