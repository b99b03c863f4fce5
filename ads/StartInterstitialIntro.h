// The start-up progress screen: after a moment a bar fills for `timeout`
// seconds of game time, then the start-up scene "Splash" is loaded.
#pragma once

#include "platform/Component.h"
#include "platform/TimedRoutine.h"

class Image;

class StartInterstitialIntro : public Component {
public:
    static float timeout;
    static float step;
    Image* progressBar = nullptr;
    bool stopTimer = false;

    void Started() override;

private:
    TimedRoutine StartProgressBar();
};
