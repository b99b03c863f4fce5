// Where a screen's new list differs from the one on the target, so that a
// target that keeps its pixels between frames (the software renderer's
// window surface) can draw that part alone: an idle animation then costs
// its own pixels, not the window's.
#pragma once

#include <SDL.h>

#include <vector>

#include "app/DrawList.h"

class Renderer;

struct ScreenChange {
    enum class Extent { None, Part, Whole };
    Extent extent = Extent::None;
    SDL_Rect area{};  // target pixels, for a part
};

// Whether anything between the lists shows: an item added or taken away,
// another picture, text or kind, or a move by a pixel or a colour's step;
// a smaller change may wait to add up.
bool SeenChange(const std::vector<DrawItem>& shown, const std::vector<DrawItem>& next, const ScreenPlacement& placement);

// Items compared by their place in the lists: the changed items' old and
// new bounds make the part; nothing has changed while every change is too
// small to see (under half a pixel, under one step of a colour), so that
// the screen may show the old list a little longer. Lists of different
// lengths change the whole screen.
ScreenChange ChangeBetween(
    Renderer& renderer, const std::vector<DrawItem>& shown, const std::vector<DrawItem>& next, const ScreenPlacement& placement);
