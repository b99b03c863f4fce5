// The area that items are dropped on: it accepts the items of its list, in
// any order or in list order, hides what it takes, and completes when it has
// taken as many as the list holds.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/SceneEvent.h"

class DropAreaDetection : public Component {
public:
    std::vector<SceneObject*> itemsToDrop;
    bool orderedDrop = false;
    bool itemDisappearsOnDrop = true;
    SceneEvent oneItemDropped;
    SceneEvent OnComplete;
    SceneEvent OnError;
    int numberOfItemsAlreadyDropped = 0;

    void NewItemDroppedOver(SceneObject* droppedItem);

private:
    void Refuse(SceneObject& droppedItem);
};
