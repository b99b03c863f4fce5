// The celebration of a reward taken: its icons fly from where it was taken to
// the counter that keeps it, which counts up as each one lands. Only the
// picture moves: the counter's text holds the new value from the first
// moment, as the reward's logic set it, and the count-up is what is drawn
// (TextLabel::shownText). Driven by game time, so a headless screenshot shows
// each moment alike.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/TimedRoutine.h"

class Animator;
class PanelGroup;
class TextLabel;

class RewardFlight : public Component {
public:
    // Where the icons land, and the number there that counts up; a counter
    // may stay unset (a level shows its lives as "∞").
    SceneObject* target = nullptr;
    TextLabel* counter = nullptr;
    // Shown in the target's stead while the target is not on the screen (the
    // menu keeps its hint count in the level select): a badge of its own that
    // counts up the same way, then goes.
    SceneObject* tally = nullptr;
    TextLabel* tallyCounter = nullptr;

    // One icon's way, the wait between two icons, and how long a tally stays
    // after the last one landed.
    static constexpr double flightSeconds = 0.6;
    static constexpr double staggerSeconds = 0.15;
    static constexpr double tallySeconds = 1.0;
    // How far the way bends from the straight line, in pixels.
    static constexpr float arcHeight = 160;

    // The icons are this object's children with an Image, as many fly as the
    // reward holds (at most all of them); finalValue is the counter's value
    // once the reward is in.
    // What keeps the icons from leaving yet (a video still on the screen);
    // they leave in the first frame it no longer holds.
    using Hold = bool (*)();
    void Fly(Vector2 from, int amount, int finalValue, Hold holdWhile = nullptr);
    // A video's reward flies from the popup that offered it once the video is gone.
    static void FlyFromPopup(RewardFlight* flight, const PanelGroup* popup, int finalValue, Hold holdWhile);
    bool IsFlying() const { return flying_; }
    // Where an icon leaving from `from` for `to` is after `seconds` of its way.
    static Vector2 PointOnTheWay(Vector2 from, Vector2 to, double seconds);

    void Disabled() override;

private:
    TimedRoutine Flight(Vector2 from, int amount, int finalValue, Hold holdWhile);
    std::vector<SceneObject*> Icons() const;
    bool TargetOnScreen() const;
    void Land();

    bool flying_ = false;
    SceneObject* landing_ = nullptr;
    TextLabel* counting_ = nullptr;
};
