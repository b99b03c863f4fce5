// The UI's pointer handling: the hit query over everything drawn, and the
// delivery of press, release, click, drag and drop to objects, as a phone
// game's UI does it. Also reports 2D trigger entries at fixed steps.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/PointerEvent.h"
#include "platform/UiHits.h"

class World;
class SceneObject;
class InputField;

class PointerDispatch {
public:
    explicit PointerDispatch(World& world)
        : world_(world)
    {
    }

    void Query(Vector2 point, std::vector<UiHit>& hits) const;
    // What a finger going down at a point would reach now: the front-most
    // object hit, the object that takes the press, the one a drag would move.
    struct Targets {
        SceneObject* over = nullptr;
        SceneObject* pressed = nullptr;
        SceneObject* dragged = nullptr;
        bool operator==(const Targets&) const = default;
    };
    Targets TargetsAt(Vector2 point) const;
    // Step 4 of the frame: the primary pointer's actions of this frame.
    void Dispatch();
    void CheckTriggers();

    InputField* FocusedField() const;
    void SetFocusedField(InputField* field);
    const UiHits::Touched& LastTouch() const { return lastTouch_; }

private:
    // Each finger is a pointer of its own, as on a touch screen.
    struct Finger {
        PointerEvent event;
        bool held = false;
        bool eligibleForClick = false;
        std::uint64_t pressObject = 0;
        std::uint64_t dragObject = 0;
    };
    void Press(Finger& finger, Vector2 position, bool touch);
    void Move(Finger& finger, Vector2 position);
    void Release(Finger& finger, Vector2 position);
    void Cancel(Finger& finger);
    SceneObject* FrontMost(Vector2 position) const;

    World& world_;
    std::map<int, Finger> fingers_;
    std::uint64_t focusedField_ = 0;
    UiHits::Touched lastTouch_;
    std::set<std::pair<std::uint64_t, std::uint64_t>> touching_;
};
