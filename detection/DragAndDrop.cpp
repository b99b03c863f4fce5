/*
 * A press stores where the object was, moves follow the pointer, and the drag's end either leaves
 * it there or has PutBack use the stored values.
 */
#include "detection/DragAndDrop.h"

#include <algorithm>

void DragAndDrop::HoldObject() { Remember(Object()); }

void DragAndDrop::DragObject(const PointerEvent& data) { DragMoves::MoveTo(Object(), data.position); }

void DragAndDrop::ReleaseObject()
{
    // The held object still catches hits in front, so index 1 looks beneath it.
    SceneObject* target = GetObjectUnderMouse(1);
    if (target && std::find(dropAreas.begin(), dropAreas.end(), target) != dropAreas.end()) {
        itemDroppedOverDropArea.Invoke(target);
        return;
    }
    itemDroppedOutsideOfDropArea.Invoke();
    PutBack(Object());
}

void DragAndDrop::DragEnded(const PointerEvent& event)
{
    dragFeel_.LetGo(event.cancelled);
    // Cancelled by the system: no drop at all, so nothing to report.
    if (event.cancelled)
        PutBack(Object());
    else
        ReleaseObject();
}
