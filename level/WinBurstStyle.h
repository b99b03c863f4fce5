// Makes each level's win burst its own and keeps it off the payoff: when the
// burst's Animator plays "WinAnimation", the burst moves around the touched
// answer (or stays in the middle when no touch won the level), and its rays
// take the level's tint and turn to the level's own angle.
#pragma once

#include <cstddef>

#include "platform/Component.h"
#include "platform/Math.h"

class Animator;
class Image;

class WinBurstStyle : public Component {
public:
    Image* rays = nullptr;
    // How much of the burst must stay inside the panel, as a share of its size.
    // 0.7 is the burst's settled size: the whole ring stays on the panel.
    float keptInside = 0.7f;

    void Started() override;
    void Update() override;

private:
    void Restyle();

    Animator* animator_ = nullptr;
    std::size_t seenStates_ = 0;
    Vector3 home_;
};
