#include "level/DecoyReaction.h"

#include "platform/Animator.h"
#include "platform/SceneObject.h"

void DecoyReaction::React()
{
    ++reactions_;
    Animator* target = animator ? animator : Object().GetComponent<Animator>();
    if (target && !state.empty())
        target->Play(state);
    if (reveal)
        reveal->SetActive(true);
}
