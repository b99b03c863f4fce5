#include "engine/RewardClock.h"

#include <chrono>

#include "engine/World.h"

namespace {
// The device's own clock, without the offset.
double DeviceSeconds(const World& world)
{
    const DeviceState& device = world.Device();
    if (device.fixedTime)
        return static_cast<double>(device.fixedUnixTime) + world.RealTime() - device.fixedAtRealTime;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

// A device clock that ran this far ahead of the frames (a suspended
// computer, a fixed test clock moved on) is followed; one that fell behind
// is not, so a fast headless run never sees its clock turn back.
constexpr double followDeviceAfterSeconds = 2;
}

void RewardClock::Obtain()
{
    World& world = *World::Current();
    deviceSeconds_ = DeviceSeconds(world);
    realAtObtain_ = world.RealTime();
    advanced_ = 0;
    obtained_ = true;
}

void RewardClock::Advance()
{
    if (!obtained_) {
        Obtain();
        return;
    }
    World& world = *World::Current();
    advanced_ = world.RealTime() - realAtObtain_;
    if (DeviceSeconds(world) > deviceSeconds_ + advanced_ + followDeviceAfterSeconds)
        Obtain();
}

double RewardClock::Now() const
{
    World& world = *World::Current();
    return deviceSeconds_ + advanced_ + static_cast<double>(world.Device().clockOffsetSeconds);
}
