/*
 * Turns the frame's raw touches into fingers with a start, a previous and a current position. A
 * frame hook runs Track, which carries each finger's state in fingers_ from one frame to the next;
 * CurrentFingers joins that state with the live touches and applies the filter. PinchRatio and
 * ScreenCenter work only on the list they are given.
 */
#include "engine/LocalGestures.h"

#include <algorithm>

#include "engine/PointerDispatch.h"
#include "engine/World.h"
#include "platform/PanelGroup.h"
#include "platform/PointerEvent.h"
#include "platform/SceneObject.h"

LocalGestures::LocalGestures(World& world)
    : world_(world)
{
    frameHook_ = world_.AddFrameHook([this](double) { Track(); });
}

void LocalGestures::Track()
{
    // Runs before the frame samples its input, so "now" is last frame's
    // position; it becomes "last" once the new touches are read below.
    std::map<int, Tracked> next;
    // The map is rebuilt from the live touches, so a finger that ended or vanished drops out and a
    // reused id starts afresh.
    for (auto& touch : world_.Input().Touches()) {
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled)
            continue;
        auto found = fingers_.find(touch.fingerId);
        Tracked tracked = found == fingers_.end() ? Begin(touch.position) : found->second;
        tracked.last = tracked.now;
        tracked.now = touch.position;
        next[touch.fingerId] = tracked;
    }
    fingers_ = std::move(next);
}

namespace {
// Being hit is not enough to count as a control: the component must handle presses, clicks, drags
// or drops, or be a panel group.
bool IsControl(const Component& component)
{
    return dynamic_cast<const PointerPressHandler*>(&component) || dynamic_cast<const PointerReleaseHandler*>(&component)
        || dynamic_cast<const PointerClickHandler*>(&component) || dynamic_cast<const DragBeginHandler*>(&component)
        || dynamic_cast<const DragHandler*>(&component) || dynamic_cast<const DragEndHandler*>(&component)
        || dynamic_cast<const DropHandler*>(&component) || KindCast<const PanelGroup>(&component);
}
}

// Only the front-most hit and its parents are examined, so a control covered by an unrelated
// object does not count.
bool LocalGestures::IsOverGui(Vector2 screenPoint) const
{
    std::vector<UiHit> hits;
    world_.Pointers().Query(screenPoint, hits);
    if (hits.empty())
        return false;
    for (const SceneObject* object = hits.front().object; object; object = object->Parent())
        for (auto& component : object->Components())
            if (component->IsActiveAndEnabled() && IsControl(*component))
                return true;
    return false;
}

// Keeps ids rather than pointers, so an object destroyed during the gesture leaves nothing
// dangling in the map.
LocalGestures::Tracked LocalGestures::Begin(Vector2 position) const
{
    Tracked tracked{position, position, position, IsOverGui(position), {}};
    std::vector<UiHit> hits;
    world_.Pointers().Query(position, hits);
    // What the finger went down on is the front-most object, not whatever lies beneath it.
    if (!hits.empty())
        for (const SceneObject* object = hits.front().object; object; object = object->Parent())
            tracked.startObjects.push_back(object->Id());
    return tracked;
}

std::vector<Finger> LocalGestures::CurrentFingers(const FingerFilter& filter) const
{
    std::vector<Finger> fingers;
    for (auto& touch : world_.Input().Touches()) {
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled)
            continue;
        auto found = fingers_.find(touch.fingerId);
        // A finger that went down this frame is not tracked yet.
        bool fresh = found == fingers_.end() || touch.phase == TouchPhase::Began;
        Tracked tracked = fresh ? Begin(touch.position) : found->second;
        Finger finger;
        finger.index = touch.fingerId;
        finger.screenPosition = touch.position;
        // Track ran before this frame's input, so tracked.now is still the previous position: at
        // 100 last frame and 110 now, the finger reports 100 and 110.
        finger.lastScreenPosition = fresh ? touch.position : tracked.now;
        finger.startScreenPosition = tracked.start;
        finger.startedOverGui = tracked.startedOverGui;
        finger.isOverGui = IsOverGui(touch.position);
        if (filter.ignoreStartedOverGui && finger.startedOverGui)
            continue;
        if (filter.ignoreIsOverGui && finger.isOverGui)
            continue;
        // The parents were recorded too, so a touch that began on a child of the required object
        // passes.
        if (filter.requiredSelectable
            && std::find(tracked.startObjects.begin(), tracked.startObjects.end(), filter.requiredSelectable->Id())
                == tracked.startObjects.end())
            continue;
        fingers.push_back(finger);
    }
    // Counted after the filters and matched exactly: three remaining fingers with two required
    // give an empty list, not the first two. Zero accepts any number.
    if (filter.requiredFingerCount > 0 && static_cast<int>(fingers.size()) != filter.requiredFingerCount)
        fingers.clear();
    return fingers;
}

// Compares the distance between the first two fingers now and last frame: 100 growing to 150 gives
// 1.5. The result 1 means no change and also stands in where a zero distance would spoil the
// division.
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
