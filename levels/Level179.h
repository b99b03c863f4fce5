// Valves into their sockets: a filled socket takes no other valve, and the
// level is done when every valve has found one.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/SceneEvent.h"

class SceneObject;

class Level179 : public Component {
public:
    std::vector<SceneObject*> valvesToDrop;
    SceneEvent allValvesPlaced;

    void NewValveDropped(SceneObject* dropArea);

private:
    int numberOfValvesPlaced = 0;
};
