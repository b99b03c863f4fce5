/*
 * Draws a replay's input as pictures on an overlay, along two paths that meet in the per-frame
 * call. Steps as they begin open, prolong or end badges in a queue, while each frame compares the
 * sampled fingers with the state kept from the frame before to start ripples and lay trail marks.
 * That frame call then places, scales and fades every picture from its age. Both paths must be
 * given times from the same clock, since their stamps are subtracted from each other.
 */
#include "script/GhostFinger.h"

#include <algorithm>
#include <cmath>

#include "engine/InputState.h"
#include "platform/Image.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "script/Script.h"
#include "script/ScriptCommands.h"

namespace {
// A tap lasts two frames: the fingertip stays a moment after it lifts, so the
// eye catches it.
constexpr double liftLinger = 0.45;
// Shorter than holdRippleEvery, so one ripple has faded out before a held finger starts the next.
constexpr double rippleSeconds = 0.55;
// A finger held still ripples again, so a hold reads as a hold.
constexpr double holdRippleEvery = 0.8;
constexpr double trailSeconds = 0.45;
// A badge fades out over this, after its move and its minimum.
constexpr double badgeFadeSeconds = 0.3;
// An acceleration past this is a shake; below it the phone was tilted or turned.
constexpr float shakeGravities = 1.6f;
// The phone upright and still, as a replay starts it: a reading this near is the phone put back.
constexpr float restGravities = 0.25f;

// Steps that only let time pass: the move before them goes on.
bool LetsTimePass(const ScriptStep& step) { return step.command == "wait" || step.command == "frames"; }

// Sets `object` even when it lacks the component, so a part without a picture is still shown and
// moved, just not faded.
template<typename T>
T* Part(SceneObject& overlay, const char* name, SceneObject*& object)
{
    object = overlay.Find(name);
    return object ? object->GetComponent<T>() : nullptr;
}

// The clamp matters: a tip whose linger is over, or that was never down, passes a value below 0.
void SetAlpha(Image* image, float alpha)
{
    if (image)
        image->color.a = std::clamp(alpha, 0.0f, 1.0f);
}

void Place(SceneObject* object, Vector2 at)
{
    if (object)
        object->SetPosition({at.x, at.y, 0});
}

void SetShown(SceneObject* object, bool shown)
{
    if (object && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}

// Everything starts hidden, whatever state the scene data left it in. The order of the trail's
// children counts: the first dot is drawn nearest the finger.
GhostFinger::GhostFinger(SceneObject& overlay)
    : overlay_(overlay)
{
    tips_[0].image = Part<Image>(overlay, "Finger", tips_[0].object);
    tips_[1].image = Part<Image>(overlay, "SecondFinger", tips_[1].object);
    rippleImage_ = Part<Image>(overlay, "Ripple", ripple_);
    badgeImage_ = Part<Image>(overlay, "Badge", badge_);
    if (SceneObject* trail = overlay.Find("Trail"))
        for (std::size_t i = 0; i < trail->ChildCount(); ++i)
            dots_.push_back(trail->Child(i));
    for (auto& tip : tips_)
        SetShown(tip.object, false);
    SetShown(ripple_, false);
    SetShown(badge_, false);
    for (auto* dot : dots_)
        SetShown(dot, false);
}

std::string GhostFinger::BadgeFor(const ScriptStep& step)
{
    const std::string& command = step.command;
    if (command == "accelerometer") {
        Vector3 g = step.As<ScriptCommand::Accelerometer>().acceleration;
        // Rest is (0, -1, 0), so this measures the distance from it. (1, 0, 0) is 1.41 away with
        // length 1, a turn; (2, 0, 0) has length 2, a shake.
        if (std::sqrt(g.x * g.x + (g.y + 1) * (g.y + 1) + g.z * g.z) < restGravities)
            return "";
        return std::sqrt(g.x * g.x + g.y * g.y + g.z * g.z) > shakeGravities ? "shake" : "turn";
    }
    if (command == "orientation")
        return step.As<ScriptCommand::Orientation>().orientation == DeviceOrientation::Portrait ? "" : "turn";
    if (command == "microphone")
        return step.As<ScriptCommand::Microphone>().level > 0 ? "microphone" : "";
    if (command == "pause" || command == "resume" || command == "focus")
        return "leave";
    if (command == "walk")
        return "walk";
    if (command == "type" || command == "backspace" || command == "enter")
        return "keyboard";
    if (command == "clock")
        return "clock";
    if (command == "battery")
        return "battery";
    return "";
}

void GhostFinger::Show(const InputState& input, double now)
{
    bool firstHeld = input.FingerHeld(0);
    Vector2 first = input.FingerPosition(0);
    // tips_[0] still holds the last frame's state here, which is how a press or a move is noticed.
    // ShowTip overwrites it, so this block has to run first.
    if (firstHeld && (!tips_[0].held || Distance(first, tips_[0].at) > 0.5f)) {
        if (!tips_[0].held) {
            rippleStart_ = now;
            rippleAt_ = first;
            trail_.clear();
        }
        // The hold clock restarts only beyond 6 units from the anchor, so a finger that trembles
        // still counts as held.
        if (!tips_[0].held || Distance(first, stillSince_) > 6) {
            stillSince_ = first;
            stillStart_ = now;
        }
        if (tips_[0].held)
            trail_.push_back({first, now});
    }
    // Both clocks must have run out: a finger pressed at 10.0 and kept still ripples then, just
    // after 10.8, and again 0.8 s later.
    if (firstHeld && now - stillStart_ > holdRippleEvery && now - rippleStart_ > holdRippleEvery) {
        rippleStart_ = now;
        rippleAt_ = first;
    }
    ShowTip(tips_[0], firstHeld, first, now);
    ShowTip(tips_[1], input.FingerHeld(1), input.FingerPosition(1), now);
    ShowRipple(now);
    ShowTrail(now);
    ShowBadge(now);
}

void GhostFinger::ShowTip(Tip& tip, bool held, Vector2 at, double now)
{
    if (held) {
        // Updated only while held, so a lifted tip fades where it left the screen.
        tip.at = at;
        tip.liftedAt = -1;
    } else if (tip.held) {
        tip.liftedAt = now;
    }
    tip.held = held;
    bool lingering = tip.liftedAt >= 0 && now - tip.liftedAt < liftLinger;
    SetShown(tip.object, held || lingering);
    Place(tip.object, tip.at);
    SetAlpha(tip.image, held ? 1.0f : static_cast<float>(1 - (now - tip.liftedAt) / liftLinger));
}

void GhostFinger::ShowRipple(double now)
{
    double age = now - rippleStart_;
    bool shown = rippleStart_ >= 0 && age < rippleSeconds;
    SetShown(ripple_, shown);
    if (!shown || !ripple_)
        return;
    // Halfway through, grown is 0.5: the scale is 0.825 and the alpha 0.5.
    float grown = static_cast<float>(age / rippleSeconds);
    Place(ripple_, rippleAt_);
    ripple_->SetLocalScale({0.35f + 0.95f * grown, 0.35f + 0.95f * grown, 1});
    SetAlpha(rippleImage_, 1 - grown);
}

void GhostFinger::ShowTrail(double now)
{
    // Marks are added in time order, so the expired ones are all at the front.
    while (!trail_.empty() && now - trail_.front().time > trailSeconds)
        trail_.pop_front();
    // The dots spread over the marks, the newest nearest the finger.
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        SceneObject* dot = dots_[i];
        // Must come before the index below, where size() - 1 would wrap around on an empty trail.
        if (trail_.empty()) {
            SetShown(dot, false);
            continue;
        }
        // With 10 marks and 5 dots the dots take marks 9, 7, 5, 3 and 1; with fewer marks than
        // dots, several dots share one.
        std::size_t mark = trail_.size() - 1 - std::min(trail_.size() - 1, i * trail_.size() / dots_.size());
        const Mark& at = trail_[mark];
        float fresh = static_cast<float>(1 - (now - at.time) / trailSeconds);
        SetShown(dot, true);
        Place(dot, at.at);
        float size = 0.45f + 0.55f * fresh * (1 - static_cast<float>(i) / static_cast<float>(dots_.size()));
        dot->SetLocalScale({size, size, 1});
        SetAlpha(dot->GetComponent<Image>(), fresh);
    }
}

GhostFinger::Badge* GhostFinger::LastBadge()
{
    if (!waiting_.empty())
        return &waiting_.back();
    return current_ ? &*current_ : nullptr;
}

void GhostFinger::EndMove(double now)
{
    // A move that has already ended keeps its first end time, so later steps don't prolong its
    // badge.
    if (Badge* last = LastBadge(); last && last->moving) {
        last->moving = false;
        last->endedAt = now;
    }
}

void GhostFinger::StepBegan(const ScriptStep& step, double now)
{
    if (LetsTimePass(step))
        return;
    std::string wanted = BadgeFor(step);
    Badge* last = LastBadge();
    if (!wanted.empty() && last && last->name == wanted) {
        // The same move again (the swing back of a shake, the return to the
        // app) goes on; a new one on the badge still showing pops it again.
        if (!last->moving && current_ && last == &*current_)
            last->shownAt = now;
        last->moving = true;
        return;
    }
    // Ending the last badge before queueing another means only the newest can be moving, so the
    // one on screen always times out and lets the next in.
    EndMove(now);
    if (!wanted.empty())
        waiting_.push_back({wanted});
}

void GhostFinger::StepsEnded(double now) { EndMove(now); }

void GhostFinger::ShowBadge(double now)
{
    // Shown at 10 and ended at 10.4, a badge lasts until 11.5, held by its minimum; ended at 14,
    // until 14.3.
    auto until
        = [](const Badge& badge) { return std::max(badge.shownAt + badgeMinimumSeconds, badge.endedAt) + badgeFadeSeconds; };
    if (current_ && !current_->moving && now >= until(*current_))
        current_.reset();
    if (!current_ && !waiting_.empty()) {
        current_ = waiting_.front();
        waiting_.pop_front();
        // Stamped when its turn comes, not when queued, so a move that ended while waiting still
        // gets its full minimum time.
        current_->shownAt = now;
        if (badgeImage_)
            badgeImage_->picture = Resources::LoadPicture("Pictures/ShowMe/" + current_->name);
    }
    SetShown(badge_, current_.has_value());
    // Comes after the queue has advanced, so badges run out on time even when the overlay has no
    // badge object.
    if (!current_ || !badge_)
        return;
    // A shaken phone shakes, a blown microphone breathes: the badge moves as the step does.
    const std::string& name = current_->name;
    double age = now - current_->shownAt;
    float pop = static_cast<float>(std::min(1.0, age / 0.2));
    float breathe = name == "microphone" ? 0.06f * static_cast<float>(std::sin(age * 9)) : 0;
    badge_->SetLocalScale({pop + breathe, pop + breathe, 1});
    badge_->SetLocalRotation(name == "shake" ? 14 * static_cast<float>(std::sin(age * 28)) : 0);
    // A moving badge counts as having the whole fade left, which keeps it opaque; with 0.15 s left
    // the alpha is 0.5.
    double left = current_->moving ? badgeFadeSeconds : until(*current_) - now;
    SetAlpha(badgeImage_, static_cast<float>(std::min(1.0, left / badgeFadeSeconds)));
}
