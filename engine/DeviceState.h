// The phone around the game, as far as this machine can stand in for it:
// battery, clock offset, culture, permissions, app notices waiting for the
// next frame, and what the game asked of the system (addresses, vibration).
#pragma once

#include <set>
#include <string>
#include <string_view>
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
    // How a permission request is answered: at once either way (tests,
    // headless runs), or by the player later through the driver (the desktop's
    // panel, the browser's own prompt), who then calls AnswerPermission.
    enum class PermissionAnswer { Grant, Refuse, AskThePlayer };
    PermissionAnswer permissionAnswer = PermissionAnswer::Grant;
    std::set<std::string, std::less<>> grantedPermissions;
    std::set<std::string, std::less<>> refusedPermissions;
    // Every request the game made, in order, and those still waiting for the player.
    std::vector<std::string> requestedPermissions;
    std::set<std::string, std::less<>> pendingPermissions;
    void RequestPermission(std::string_view permission)
    {
        requestedPermissions.emplace_back(permission);
        if (grantedPermissions.contains(permission))
            return;
        if (permissionAnswer == PermissionAnswer::AskThePlayer) {
            // Asked again after a refusal: the answer is open until the player gives it.
            refusedPermissions.erase(std::string(permission));
            pendingPermissions.emplace(permission);
        } else {
            AnswerPermission(permission, permissionAnswer == PermissionAnswer::Grant);
        }
    }
    void AnswerPermission(std::string_view permission, bool granted)
    {
        pendingPermissions.erase(std::string(permission));
        if (granted) {
            refusedPermissions.erase(std::string(permission));
            grantedPermissions.emplace(permission);
        } else {
            grantedPermissions.erase(std::string(permission));
            refusedPermissions.emplace(permission);
        }
    }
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
