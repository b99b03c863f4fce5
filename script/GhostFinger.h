// The ghost finger of a shown solution. It moves the pictures of the level
// scene's overlay (scene data, so their looks and texts are data too): a
// fingertip where each of the replay's fingers is down, with a ripple where
// it goes down and again while it holds still, a fading trail behind a
// moving one, a second fingertip for a pinch, and a badge for the moves no
// finger makes (a shaken or turned phone, a blow, leaving the app, walking,
// typing, the clock, the battery). It only looks at the input the world
// sampled and at the step playing; it changes nothing else.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

class Image;
class InputState;
class SceneObject;
struct ScriptStep;

class GhostFinger {
public:
    // The overlay's parts by name below it: "Finger", "SecondFinger",
    // "Ripple", "Trail" (its children are the dots), "Badge". A part that is
    // missing is left out, never an error the player sees.
    explicit GhostFinger(SceneObject& overlay);

    // Once a frame while the replay plays: the fingers as the world last
    // sampled them, and the real clock.
    void Show(const InputState& input, double now);
    // As each step of the replay begins: a move without a finger shows its
    // badge. The badge holds as long as its move lasts (until a step of
    // another move begins), and for badgeMinimumSeconds at least: the next
    // badge waits its turn.
    void StepBegan(const ScriptStep& step, double now);
    // The replay has played its last step: the move under way ends.
    void StepsEnded(double now);
    // A badge is showing or waiting to: the replay stays until it has been seen.
    bool BadgesPending() const { return current_ || !waiting_.empty(); }
    // The badge that stands for a step without a finger, "" for none:
    // "shake", "turn", "microphone", "leave", "walk", "keyboard", "clock", "battery".
    // The phone back at rest or a silent microphone is no move of its own: it ends one.
    static std::string BadgeFor(const ScriptStep& step);

    static constexpr double badgeMinimumSeconds = 1.2;

private:
    struct Tip {
        SceneObject* object = nullptr;
        Image* image = nullptr;
        bool held = false;
        Vector2 at;
        double liftedAt = -1;
    };
    struct Badge {
        std::string name;
        bool moving = true;
        double endedAt = 0;
        double shownAt = 0;
    };
    struct Mark {
        Vector2 at;
        double time = 0;
    };

    void ShowTip(Tip& tip, bool held, Vector2 at, double now);
    void ShowRipple(double now);
    void ShowTrail(double now);
    void ShowBadge(double now);
    // The badge last begun, shown or waiting; nullptr when there is none.
    Badge* LastBadge();
    void EndMove(double now);

    SceneObject& overlay_;
    std::array<Tip, 2> tips_;
    SceneObject* ripple_ = nullptr;
    Image* rippleImage_ = nullptr;
    double rippleStart_ = -1;
    Vector2 rippleAt_;
    Vector2 stillSince_;
    double stillStart_ = 0;
    std::vector<SceneObject*> dots_;
    std::deque<Mark> trail_;
    SceneObject* badge_ = nullptr;
    Image* badgeImage_ = nullptr;
    std::optional<Badge> current_;
    std::deque<Badge> waiting_;
};
