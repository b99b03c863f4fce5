/*
 * Compares the watched animator's count of played states every frame; a change that leaves it in
 * the losing state places the mark and stirs the touched decoy.
 */
#include "level/WrongMoveMark.h"

#include "level/DecoyReaction.h"
#include "level/TouchPlace.h"
#include "platform/Animator.h"
#include "platform/SceneObject.h"
#include "platform/UiHits.h"

namespace {
DecoyReaction* DecoyOf(SceneObject* object)
{
    // The touch may land on a decoy's child, so the search climbs the parents, passing over
    // disabled reactions.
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
    // Going home first undoes the previous placement, which matters when no recent touch follows.
    mark.SetLocalPosition(home_);
    auto touch = TouchPlace::RecentTouch();
    if (!touch)
        return;
    Vector2 local = TouchPlace::InsideParent(mark, *touch, mark.Size());
    mark.SetLocalPosition({local.x, local.y, home_.z});
    if (DecoyReaction* decoy = DecoyOf(UiHits::TouchedObject(UiHits::LastTouch())))
        decoy->React();
}
