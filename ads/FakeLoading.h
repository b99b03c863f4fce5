// The loading overlay: once an advert has closed in this run, every time the
// app goes to the background it covers the game, and it goes one second after
// the app is back or as soon as an advert closes. Its object is a persistent
// UI root drawn above every scene; its first child is the overlay.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/TimedRoutine.h"

class FakeLoading : public Component {
public:
    // Armed by the first closed advert of the run; never cleared.
    bool showFakeLoading = false;
    static constexpr int fakeLoadingRemovalTimer = 1;

    // The run's instance (Scenes::Instance).
    static FakeLoading* Instance();

    // "" removes the overlay now; a number of seconds removes it after that
    // much game time. The ads manager passes "" whenever an advert closes.
    void SetShowFakeLoading(const std::string& message);
    void DisableFakeLoadingPopup();
    bool IsOverlayShown() const;

    void Created() override;
    void AppPaused(bool paused) override;

private:
    SceneObject* Overlay() const;
    TimedRoutine RemoveTimerWithZeroTimeScale();
};
