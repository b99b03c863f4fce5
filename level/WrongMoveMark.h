// Puts the wrong-move mark where the finger was: when the effect it watches
// plays "LoseAnimation" right after a touch, the mark moves to the touched
// point (kept inside its parent's frame) and the decoy that was touched
// reacts; a wrong move with no touch behind it (a shake, a timer) leaves the
// mark in the middle.
#pragma once

#include <cstddef>

#include "platform/Component.h"
#include "platform/Math.h"

class Animator;

class WrongMoveMark : public Component {
public:
    Animator* watches = nullptr;

    void Started() override;
    void Update() override;

private:
    void Place();

    std::size_t seenStates_ = 0;
    Vector3 home_;
};
