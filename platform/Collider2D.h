// A 2D box over the object's rectangle. A trigger box reports each entry of
// another box once, to every component of its object (TriggerEntered).
#pragma once

#include "platform/Component.h"

class Collider2D final : public Component {
public:
    static constexpr ComponentKind kind = ComponentKind::Collider2D;
    Collider2D()
        : Component(kind)
    {
    }

    bool isTrigger = false;
};
