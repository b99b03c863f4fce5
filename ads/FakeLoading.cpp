/*
 * Covers the game when the app is paused and uncovers it by one of three routes: an empty message,
 * a call timed in game time, or a routine on the real clock when the time scale is not 1. Nothing
 * is covered until SetShowFakeLoading() has run once and set showFakeLoading.
 */
#include "ads/FakeLoading.h"

#include <optional>

#include "platform/Application.h"
#include "platform/DecimalText.h"
#include "platform/SceneObject.h"
#include "platform/Scenes.h"
#include "platform/Time.h"

namespace {
// One name for each timed removal, so that CancelCall() finds whichever is pending.
constexpr const char* disableCall = "DisableFakeLoadingPopup";
}

FakeLoading* FakeLoading::Instance() { return Scenes::Instance<FakeLoading>(); }

void FakeLoading::Created() { Object().MarkPersistent(); }

SceneObject* FakeLoading::Overlay() const { return Object().ChildCount() > 0 ? Object().Child(0) : nullptr; }

bool FakeLoading::IsOverlayShown() const
{
    SceneObject* overlay = Overlay();
    return overlay && overlay->ActiveSelf();
}

void FakeLoading::SetShowFakeLoading(const std::string& message)
{
    // Set before the early return: a call that finds no overlay up still arms it for the next
    // pause.
    showFakeLoading = true;
    if (!IsOverlayShown())
        return;
    // Drops an earlier removal so that it cannot cut the new delay short.
    CancelCall(disableCall);
    if (message.empty()) {
        DisableFakeLoadingPopup();
        return;
    }
    std::optional<double> seconds = DecimalText::Parse(message);
    if (!seconds) {
        Log::Error("SetShowFakeLoading: \"" + message + "\" is not a number of seconds");
        return;
    }
    CallLater(disableCall, *seconds, [this] { DisableFakeLoadingPopup(); });
}

void FakeLoading::DisableFakeLoadingPopup()
{
    if (SceneObject* overlay = Overlay())
        overlay->SetActive(false);
}

void FakeLoading::AppPaused(bool paused)
{
    if (paused) {
        if (!showFakeLoading)
            return;
        // A second pause within the removal second would otherwise lose its fresh overlay to the
        // old call.
        CancelCall(disableCall);
        if (SceneObject* overlay = Overlay())
            overlay->SetActive(true);
        // Game time stands still in the background, so this runs one second
        // after the app is back.
        if (Time::TimeScale() == 1)
            CallLater(disableCall, fakeLoadingRemovalTimer, [this] { DisableFakeLoadingPopup(); });
        return;
    }
    if (Time::TimeScale() != 1)
        StartRoutine(RemoveTimerWithZeroTimeScale());
}

// A game paused by its time scale would never run the timed call: the real
// clock takes the overlay away instead.
TimedRoutine FakeLoading::RemoveTimerWithZeroTimeScale()
{
    const double deadline = Time::RealTime() + fakeLoadingRemovalTimer;
    while (Time::RealTime() < deadline)
        co_await NextFrame();
    // A closing advert may have removed the overlay during the wait.
    if (IsOverlayShown())
        DisableFakeLoadingPopup();
}
