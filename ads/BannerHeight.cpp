/*
 * Works out the banner's pixel height from the screen's density and height.
 */
#include "ads/BannerHeight.h"

float BannerHeightPixels(float dpi, Vector2 screenSize)
{
    const float density = dpi / 160.0f;
    const float heightInUnits = screenSize.y / density;
    // At 320 dpi and 1280 pixels: density 2, 640 units, so 50 units or 100 pixels.
    const float units = heightInUnits > 720 ? 90.0f : heightInUnits > 400 ? 50.0f : 32.0f;
    return density * units;
}
