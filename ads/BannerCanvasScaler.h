// Lifts a UI root above the bottom banner, so that no control sits under it:
// when created (if the banner is up) and whenever the ads manager shows the
// banner in the main menu. It never lowers the root again.
#pragma once

#include "platform/Component.h"

class BannerCanvasScaler : public Component {
public:
    void ScaleCanvasForBanner();

    void Created() override;

private:
    // The banner's height in screen pixels: 32, 50 or 90 density-independent
    // units by the screen's height in units, as the network sizes its
    // full-width banner.
    static float adHeight();
};
