// An item to be dropped on one area. Let go over it, the item hands itself to
// the area (its DropAreaDetection accepts or refuses it); let go anywhere
// else, or refused, it goes back to where it was picked up. Driven by press,
// drag and end-drag entries bound in scene data.
#pragma once

#include "detection/BaseActions.h"
#include "detection/DragFeel.h"
#include "platform/PointerEvent.h"
#include "platform/SceneEvent.h"

class DropAreaItemDetection : public BaseActions {
public:
    SceneObject* dropArea = nullptr;
    Vector2 startingItemPosition;
    CompleteWithDataEvent itemDroppedOverDropArea;
    SceneEvent itemAcceptedByDropArea;
    SceneEvent dropOutsideDropArea;

    void ItemPointerDown();
    void ItemDragged(const PointerEvent& data);
    void ItemStoppedToDrag();
    void AcceptedByDropArea() { itemAcceptedByDropArea.Invoke(); }
    void NotAcceptedByDropArea();

private:
    int siblingIndex_ = 0;
    DragFeel dragFeel_;
};
