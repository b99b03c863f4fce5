// Pictures drawn from SVG give gradients in the units of the shape they fill
// (objectBoundingBox, the default) as fractions: x2="1" is the shape's far
// edge. The SVG rasteriser behind SDL_image reads such a bare number as user
// space pixels, so a sky from y1="0" to y2="1" turns into one flat colour and
// a glow of r="0.5" into nothing. Written as percentages of the box, the same
// coordinates are read as meant.
#pragma once

#include <string>
#include <string_view>

// The SVG text with every bare-number coordinate of a gradient in box units
// written as a percentage; everything else is left exactly as it was.
std::string GradientFractionsAsPercentages(std::string_view svg);
