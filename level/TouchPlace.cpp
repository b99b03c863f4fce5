/*
 * Turns the latest touch into a spot for an effect: one function judges whether the touch still
 * counts, the other clamps it into the parent's rectangle.
 */
#include "level/TouchPlace.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/UiHits.h"

namespace TouchPlace {
namespace {
constexpr double touchCountsFor = 0.5;
}

std::optional<Vector2> RecentTouch()
{
    const UiHits::Touched& touch = UiHits::LastTouch();
    if (touch.realTime < 0 || (!touch.down && Time::RealTime() - touch.realTime > touchCountsFor))
        return std::nullopt;
    return touch.position;
}

Vector2 InsideParent(const SceneObject& mark, Vector2 screenPoint, Vector2 markSize)
{
    const SceneObject* frame = mark.Parent();
    if (!frame)
        return screenPoint;
    Vector2 local = frame->ScreenToLocal(screenPoint);
    // The frame's centre is its local origin only for a centred pivot.
    Vector2 size = frame->Size();
    // With a width of 200, a pivot of 0 puts the centre at 100 and a pivot of 1 at -100.
    Vector2 centre{(0.5f - frame->Pivot().x) * size.x, (0.5f - frame->Pivot().y) * size.y};
    // A mark larger than the frame gets zero room and lands on the centre.
    Vector2 room{std::max(0.0f, (size.x - markSize.x) / 2), std::max(0.0f, (size.y - markSize.y) / 2)};
    return {std::clamp(local.x, centre.x - room.x, centre.x + room.x), std::clamp(local.y, centre.y - room.y, centre.y + room.y)};
}
}
