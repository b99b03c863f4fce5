// Three oranges in their places finish the level; the scene asks when to check.
#pragma once

#include "platform/Component.h"

class Level13 : public Component {
public:
    void OrangeOneSet() { orangeOneSet = true; }
    void OrangeTwoSet() { orangeTwoSet = true; }
    void OrangeThreeSet() { orangeThreeSet = true; }
    // Starts the level menu's completion; a scene without one stays as it is.
    void CheckIsCompleted();

private:
    bool orangeOneSet = false;
    bool orangeTwoSet = false;
    bool orangeThreeSet = false;
};
