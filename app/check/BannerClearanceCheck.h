// Part of `outwit check`: nothing a player must touch in a level reaches
// under the bottom banner, where a phone shows the advert and a touch would
// open it instead. Measured on the scene as it loads, at the reference
// screen the levels are laid out for.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Result.h"

class ComponentTypes;
class SceneObject;

class Component;

// The banner's top edge on the current world's screen, in pixels from the bottom.
float BannerTopEdge();
// Whether a component takes pointer presses, releases, clicks, drags or drops.
bool TakesPointer(const Component& component);
// The lowest point of the object's rectangle on screen.
float BottomEdge(const SceneObject& object);

// One error per object that takes a touch (a button, an input field, a
// pointer trigger, a pointer-driven detector or an object such a detector
// moves) and reaches below the banner's top edge, as
// `<file> at <object path>: ... reaches N px under the banner`.
DataErrors CheckBannerClearance(
    const std::string& file, const std::vector<std::unique_ptr<SceneObject>>& roots, const ComponentTypes& types);
