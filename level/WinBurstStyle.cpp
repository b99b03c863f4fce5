#include "level/WinBurstStyle.h"

#include <array>

#include "core/GlobalVariables.h"
#include "level/TouchPlace.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"

namespace {
// Warm tints at full red: the gold rays multiplied by them stay bright and
// never turn muddy on any sky.
constexpr std::array<Color, 6> tints{Color{1, 1, 1, 1}, Color{1, 0.74f, 0.66f, 1}, Color{1, 0.72f, 0.86f, 1},
    Color{1, 1, 0.78f, 1}, Color{1, 0.86f, 0.62f, 1}, Color{1, 0.8f, 1, 1}};
}

void WinBurstStyle::Started()
{
    animator_ = Object().GetComponent<Animator>();
    home_ = Object().LocalPosition();
    if (animator_)
        seenStates_ = animator_->PlayedStates().size();
}

void WinBurstStyle::Update()
{
    if (!animator_ || animator_->PlayedStates().size() == seenStates_)
        return;
    seenStates_ = animator_->PlayedStates().size();
    if (animator_->CurrentState() == "WinAnimation")
        Restyle();
}

void WinBurstStyle::Restyle()
{
    SceneObject& burst = Object();
    burst.SetLocalPosition(home_);
    if (auto touch = TouchPlace::RecentTouch()) {
        Vector2 local = TouchPlace::InsideParent(burst, *touch, burst.Size() * keptInside);
        burst.SetLocalPosition({local.x, local.y, home_.z});
    }
    int level = 0;
    if (GlobalVariables* state = GlobalVariables::Instance())
        level = state->currentLevel;
    if (rays) {
        rays->color = tints[static_cast<std::size_t>(level < 0 ? -level : level) % tints.size()];
        // Each level turns the rays to its own angle; the ring's clip turns them on from there.
        rays->Object().SetLocalRotation(static_cast<float>((level * 37) % 360));
    }
}
