// The bottom banner's height, as the network sizes its full-width banner: 32,
// 50 or 90 density-independent units by the screen's height in units. Shared
// by the layout that lifts the menu and the data check that keeps controls
// clear of the banner, so the two can never disagree.
#pragma once

#include "platform/Math.h"

float BannerHeightPixels(float dpi, Vector2 screenSize);
