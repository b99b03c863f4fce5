// The clock the reward components keep: the device's time when they obtained
// it, moved on by the real time of the frames since, plus the device clock
// offset (device panel, scripts) as it stands now, so moving that offset
// moves the rewards at once.
#pragma once

class RewardClock {
public:
    // Reads the device's time again (at initialisation and when the app comes back).
    void Obtain();
    void Advance();
    bool IsObtained() const { return obtained_; }
    // Seconds since the epoch.
    double Now() const;

private:
    bool obtained_ = false;
    double deviceSeconds_ = 0;
    double realAtObtain_ = 0;
    double advanced_ = 0;
};
