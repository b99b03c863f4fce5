// A 2D box over the object's rectangle. A trigger box reports each entry of
// another box once, to every component of its object (TriggerEntered).
#pragma once

#include "platform/Component.h"

class Collider2D : public Component {
public:
    bool isTrigger = false;
};
