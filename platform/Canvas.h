// A UI root: its rectangle is the screen inset by the layout offsets, and
// its children are drawn and hit in the order of the roots' sort order.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

class Canvas : public Component {
public:
    int sortOrder = 0;
    Vector2 offsetMin;  // left and bottom insets in pixels
    Vector2 offsetMax;  // right and top insets, as negative values lower the top
};
