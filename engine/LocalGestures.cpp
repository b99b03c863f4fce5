#include "engine/LocalGestures.h"

#include "engine/World.h"

LocalGestures::LocalGestures(World& world) : world_(world)
{
    world_.AddFrameHook([this](double) { Track(); });
}

void LocalGestures::Track()
{
    // Runs before the frame samples its input, so "now" is last frame's
    // position; it becomes "last" once the new touches are read below.
    std::map<int, Tracked> next;
    for (auto& touch : world_.Input().Touches()) {
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled)
            continue;
        auto found = fingers_.find(touch.fingerId);
        Tracked tracked = found == fingers_.end() ? Tracked{touch.position, touch.position, touch.position} : found->second;
        tracked.last = tracked.now;
        tracked.now = touch.position;
        next[touch.fingerId] = tracked;
    }
    fingers_ = std::move(next);
}

std::vector<Finger> LocalGestures::CurrentFingers(const FingerFilter& filter) const
{
    std::vector<Finger> fingers;
    for (auto& touch : world_.Input().Touches()) {
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled)
            continue;
        Finger finger;
        finger.index = touch.fingerId;
        finger.screenPosition = touch.position;
        auto found = fingers_.find(touch.fingerId);
        finger.lastScreenPosition = (found == fingers_.end() || touch.phase == TouchPhase::Began) ? touch.position : found->second.now;
        finger.startScreenPosition = found == fingers_.end() ? touch.position : found->second.start;
        fingers.push_back(finger);
    }
    if (filter.requiredFingerCount > 0 && static_cast<int>(fingers.size()) != filter.requiredFingerCount)
        fingers.clear();
    return fingers;
}

float LocalGestures::PinchRatio(const std::vector<Finger>& fingers, float) const
{
    if (fingers.size() < 2)
        return 1;
    float now = (fingers[0].screenPosition - fingers[1].screenPosition).Length();
    float last = (fingers[0].lastScreenPosition - fingers[1].lastScreenPosition).Length();
    if (now <= 0 || last <= 0 || now == last)
        return 1;
    return now / last;
}

std::optional<Vector2> LocalGestures::ScreenCenter(const std::vector<Finger>& fingers) const
{
    if (fingers.empty())
        return std::nullopt;
    Vector2 sum;
    for (auto& finger : fingers)
        sum = sum + finger.screenPosition;
    return sum * (1.0f / fingers.size());
}
