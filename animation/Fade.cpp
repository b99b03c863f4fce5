#include "animation/Fade.h"

#include "animation/Transition.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace Animation {

namespace {
// Not 0: an image that fades to nothing would stop catching the release.
constexpr float fadedAlpha = 0.02f;

Color Mix(Color a, Color b, float s) { return {Lerp(a.r, b.r, s), Lerp(a.g, b.g, s), Lerp(a.b, b.b, s), Lerp(a.a, b.a, s)}; }
}

void Fade::Started()
{
    image = Object().GetComponent<Image>();
    timeRemainingToHold = transitionTime;
}

void Fade::StartFadeOut()
{
    tapTime = Time::GameTime();
    Color start = image ? image->color : Color{};
    Color end{start.r, start.g, start.b, fadedAlpha};
    pauseFading = false;
    // A release and a new press in one frame would otherwise leave the old
    // fade running beside the new one, and fadeComplete would come twice.
    StopAllRoutines();
    StartRoutine(FadeObject(start, end, timeRemainingToHold));
}

void Fade::StopFading()
{
    pauseFading = true;
    double now = Time::GameTime();
    totalHoldingTime += static_cast<float>(now - tapTime);
    releaseTime = now;
    timeRemainingToHold = transitionTime - totalHoldingTime;
}

TimedRoutine Fade::FadeObject(Color startColor, Color endColor, float fadeTransitionTime)
{
    TransitionProgress progress(fadeTransitionTime);
    for (;;) {
        if (pauseFading)
            co_return;
        if (progress.Done()) {
            fadeComplete.Invoke();
            co_return;
        }
        if (!image || image->IsDestroyed())
            co_return;
        image->color = Mix(startColor, endColor, progress.Advance());
        co_await NextFrame();
    }
}

}
