#include "level/DecoyReaction.h"

#include "platform/Animator.h"
#include "platform/SceneObject.h"

void DecoyReaction::React()
{
    ++reactions_;
    // Shown first, so that a revealed object's own animator starts its state visibly.
    if (reveal)
        reveal->SetActive(true);
    Animator* target = animator ? animator : Object().GetComponent<Animator>();
    if (target && !state.empty())
        target->Play(state);
}
