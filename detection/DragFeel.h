// What a player hears of an item being dragged, the same for every drag
// detector: the item is picked up once the finger has carried it out of its
// place, and set down when the finger lets go of a picked-up item, wherever it
// then goes (onto an area, or back home).
#pragma once

#include "platform/Math.h"

class DragFeel {
public:
    // As far as the pointer UI lets a finger move before a drag begins: a tap
    // on a draggable thing picks nothing up.
    static constexpr float liftDistance = 10;

    // The finger went down on the item, here.
    void Held(Vector2 pointer);
    // The finger is here now.
    void Moved(Vector2 pointer);
    // The finger let go; a drag the system cancelled sets nothing down aloud.
    void LetGo(bool cancelled = false);
    bool Lifted() const { return lifted_; }

private:
    Vector2 heldAt_;
    bool held_ = false;
    bool lifted_ = false;
};
