// The start-up sequence of the start-up scene: start loading the adverts,
// wait, open the main menu and ask for the start interstitial.
#pragma once

#include "platform/Component.h"
#include "platform/TimedRoutine.h"

class Splash : public Component {
public:
    static constexpr double secondsBeforeMenu = 3.4;

    void Started() override { StartRoutine(StartupSequence()); }

private:
    TimedRoutine StartupSequence();
};
