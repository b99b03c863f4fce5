// A tap that only says it happened; scene data decides what it means.
#pragma once

#include "platform/Component.h"
#include "platform/SceneEvent.h"

class NewTapDetection : public Component {
public:
    SceneEvent tapped;

    void Tap() { tapped.Invoke(); }
};
