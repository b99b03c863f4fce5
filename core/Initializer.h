// Raises gameStarted once when its scene starts, before the first frame.
#pragma once

#include "platform/Component.h"
#include "platform/SceneEvent.h"

class Initializer : public Component {
public:
    SceneEvent gameStarted;

    void Started() override { gameStarted.Invoke(); }
};
