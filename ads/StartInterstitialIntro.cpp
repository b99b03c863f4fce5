#include "ads/StartInterstitialIntro.h"

#include "platform/Image.h"
#include "platform/Scenes.h"
#include "platform/Time.h"

float StartInterstitialIntro::timeout = 6.0f;
float StartInterstitialIntro::step = 0;

void StartInterstitialIntro::Started() { StartRoutine(StartProgressBar()); }

TimedRoutine StartInterstitialIntro::StartProgressBar()
{
    co_await WaitForSeconds(0.2);
    const double start = Time::GameTime();
    for (;;) {
        // Game time is a sum of frame times: 6.2 - 0.2 may come out a hair
        // above 6, and the bar is full only in the frame after that.
        const double elapsed = Time::GameTime() - start;
        if (elapsed > timeout + 1e-7 || stopTimer) {
            if (progressBar)
                progressBar->fillAmount = 1;
            Scenes::Load("Splash");
            co_return;
        }
        step = static_cast<float>(elapsed / timeout);
        if (progressBar) {
            progressBar->fillAmount = step;
            if (progressBar->fillAmount == 1)
                stopTimer = true;
        }
        co_await NextFrame();
    }
}
