// Fades the object's image out while the player holds it: a press starts
// or resumes the fade over the holding time still needed, a release
// freezes it and books the time held. fadeComplete comes once the image is
// all but gone (alpha 0.02, so it still catches the pointer).
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/SceneEvent.h"

class Image;

namespace Animation {

class Fade : public Component {
public:
    float transitionTime = 0;
    SceneEvent fadeComplete;

    void StartFadeOut();
    void StopFading();
    void Started() override;

    float TimeRemainingToHold() const { return timeRemainingToHold; }
    float TotalHoldingTime() const { return totalHoldingTime; }

private:
    TimedRoutine FadeObject(Color startColor, Color endColor, float fadeTransitionTime);

    Image* image = nullptr;
    bool pauseFading = false;
    double tapTime = 0;
    double releaseTime = 0;
    float timeRemainingToHold = 0;
    float totalHoldingTime = 0;
};

}
