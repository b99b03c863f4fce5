// The phone around the game, as far as this machine can stand in for it:
// battery, clock offset, culture, permissions, app notices waiting for the
// next frame, and what the game asked of the system (permissions, addresses,
// vibration), queued for the driver of the platform to carry out.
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
    // Records the request and queues it for the driver (Requests), which may
    // put it to the player.
    void RequestPermission(std::string_view permission)
    {
        requestedPermissions.emplace_back(permission);
        Ask({Request::Kind::Permission, std::string(permission)});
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
    // Every vibration of the run, for the device panel.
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
    const std::vector<Notice>& QueuedNotices() const { return notices_; }

    // What the game asked of the system, in order, until the driver takes
    // it: the desktop opens addresses and shakes the screen, the browser asks
    // the page; a headless run leaves them here, where scripts and tests look.
    struct Request {
        enum class Kind { Permission, OpenAddress, Vibration } kind;
        std::string text;  // the permission or the address
    };
    void Ask(Request request) { requests_.push_back(std::move(request)); }
    const std::vector<Request>& Requests() const { return requests_; }
    std::vector<Request> TakeRequests() { return std::exchange(requests_, {}); }

private:
    std::vector<Notice> notices_;
    std::vector<Request> requests_;
};
