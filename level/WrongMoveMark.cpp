#include "level/WrongMoveMark.h"

#include <algorithm>

#include "level/DecoyReaction.h"
#include "platform/Animator.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/UiHits.h"

namespace {
// A touch this recent (or a finger still down) caused the wrong move; older
// ones are the player's previous attempts.
constexpr double touchCountsFor = 0.5;

DecoyReaction* DecoyOf(SceneObject* object)
{
    for (; object; object = object->Parent())
        if (auto* reaction = object->GetComponent<DecoyReaction>(); reaction && reaction->IsEnabled())
            return reaction;
    return nullptr;
}
}

void WrongMoveMark::Started()
{
    home_ = Object().LocalPosition();
    if (watches)
        seenStates_ = watches->PlayedStates().size();
}

void WrongMoveMark::Update()
{
    if (!watches || watches->PlayedStates().size() == seenStates_)
        return;
    seenStates_ = watches->PlayedStates().size();
    if (watches->CurrentState() == "LoseAnimation")
        Place();
}

void WrongMoveMark::Place()
{
    SceneObject& mark = Object();
    mark.SetLocalPosition(home_);
    const UiHits::Touched& touch = UiHits::LastTouch();
    if (!touch.down && Time::RealTime() - touch.realTime > touchCountsFor)
        return;
    if (SceneObject* frame = mark.Parent()) {
        Vector2 local = frame->ScreenToLocal(touch.position);
        // The frame's centre is its local origin only for a centred pivot.
        Vector2 size = frame->Size();
        Vector2 centre{(0.5f - frame->Pivot().x) * size.x, (0.5f - frame->Pivot().y) * size.y};
        Vector2 room{std::max(0.0f, (size.x - mark.Size().x) / 2), std::max(0.0f, (size.y - mark.Size().y) / 2)};
        float x = std::clamp(local.x, centre.x - room.x, centre.x + room.x);
        float y = std::clamp(local.y, centre.y - room.y, centre.y + room.y);
        mark.SetLocalPosition({x, y, home_.z});
    }
    if (DecoyReaction* decoy = DecoyOf(UiHits::TouchedObject(touch)))
        decoy->React();
}
