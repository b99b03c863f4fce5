// Steps through a list of objects, one shown at a time, one step per call.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/SceneEvent.h"

class SceneObject;

class ObjectIterator : public Component {
public:
    std::vector<SceneObject*> iterationObjects;
    bool endlessIteration = false;
    SceneEvent iterationFinished;
    int currentActiveObjectIndex = 0;

    void MakeNextObjectActive();
};
