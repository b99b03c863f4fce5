// What the simulated ad network puts on the screen: the full-screen advert
// with its countdown and close button, and the banner strip. Both are
// persistent roots, so a scene change under an advert leaves it in place.
#pragma once

#include <functional>

#include "platform/Ads.h"

class World;
class SceneObject;
class AdObjectWatch;

enum class AdOverlayKind { Interstitial, RewardedVideo };

// "AdOverlay": a canvas above everything, a full-screen "Body" that takes
// every hit, the "Title" and "Countdown" labels, and a "Close" button that
// stays inactive until the countdown has run out.
class LocalAdOverlay {
public:
    struct Actions {
        std::function<void()> closePressed;
        std::function<void()> bodyPressed;
    };

    static constexpr int sortOrder = 30000;

    LocalAdOverlay(World& world, AdOverlayKind kind, double countdownSeconds, Actions actions);
    LocalAdOverlay(const LocalAdOverlay&) = delete;
    LocalAdOverlay& operator=(const LocalAdOverlay&) = delete;
    // Takes the objects off the screen if the World still has them.
    ~LocalAdOverlay();

    // Runs the countdown on real time; true only in the call in which it runs out.
    bool Advance(double realSeconds);
    bool CountdownOver() const { return remaining_ <= 0; }
    // False once the World took the objects away (World::Clear, or a script).
    bool OnScreen() const { return root_ != nullptr; }

private:
    void Build(const Actions& actions);
    void Layout();
    void ShowCountdown();
    void Forget();

    World& world_;
    AdOverlayKind kind_;
    double remaining_;
    SceneObject* root_ = nullptr;
    AdObjectWatch* watch_ = nullptr;
};

// "AdBanner": a full-width strip at the bottom (or top) edge, drawn above
// the game and below a full-screen advert, catching hits on its own area.
class LocalAdBannerStrip {
public:
    static constexpr int sortOrder = 29000;

    LocalAdBannerStrip(World& world, BannerPosition position, float heightPixels, std::function<void()> clicked);
    LocalAdBannerStrip(const LocalAdBannerStrip&) = delete;
    LocalAdBannerStrip& operator=(const LocalAdBannerStrip&) = delete;
    ~LocalAdBannerStrip();

    void SetVisible(bool visible);
    bool Visible() const;
    // Follows the screen size and the height setting, which may change at run time.
    void Layout(float heightPixels);
    bool OnScreen() const { return root_ != nullptr; }

private:
    void Forget();

    World& world_;
    BannerPosition position_;
    SceneObject* root_ = nullptr;
    AdObjectWatch* watch_ = nullptr;
};
