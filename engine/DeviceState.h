// The phone around the game, as far as this machine can stand in for it:
// battery, clock offset, culture, permissions, app notices waiting for the
// next frame, and what the game asked of the system (addresses, vibration).
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Math.h"

class DeviceState {
public:
    std::string applicationIdentifier = "com.outwit.trickpuzzle";
    float dpi = 420;
    float batteryLevel = 0.57f;
    // Added to the system clock, so the reward timers can be tried out.
    long long clockOffsetSeconds = 0;
    // The culture's short time pattern; "HH:mm" style tokens (H, HH, h, hh, mm, tt).
    std::string shortTimePattern = "HH:mm";
    // Permissions the player has granted; a request grants at once unless refused.
    std::set<std::string> grantedPermissions;
    bool refusePermissions = false;
    std::vector<std::string> requestedPermissions;
    // Openable addresses go to the system only when the driver allows it
    // (the desktop game); headless runs only record them.
    bool openAddressesForReal = false;
    std::vector<std::string> openedAddresses;
    int vibrations = 0;
    // Set when a script or test fixes the clock at a moment; from then on it
    // runs on with the world's real time. Otherwise the system clock.
    bool fixedTime = false;
    long long fixedUnixTime = 0;
    double fixedAtRealTime = 0;
    void FixClock(long long unixTime, double realTimeNow)
    {
        fixedTime = true;
        fixedUnixTime = unixTime;
        fixedAtRealTime = realTimeNow;
    }

    // Notices from the driver, delivered at the start of the next frame.
    struct Notice {
        enum class Kind { Pause, Focus } kind;
        bool value;
    };
    void QueuePause(bool paused) { notices_.push_back({Notice::Kind::Pause, paused}); }
    void QueueFocus(bool focused) { notices_.push_back({Notice::Kind::Focus, focused}); }
    std::vector<Notice> TakeNotices() { return std::exchange(notices_, {}); }

private:
    std::vector<Notice> notices_;
};
