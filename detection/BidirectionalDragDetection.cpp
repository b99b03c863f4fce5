/*
 * Moves its object with the pointer and, on release, judges the drop by the second UI hit.
 * HoldObject must come first, since it remembers the place a failed drop returns to.
 */
#include "detection/BidirectionalDragDetection.h"

#include <algorithm>

#include "detection/DragMoves.h"
#include "platform/Input.h"

void BidirectionalDragDetection::HoldObject()
{
    Remember(Object());
    Object().SetAsLastSibling();
    dragFeel_.Held(Input::PointerPosition());
}

void BidirectionalDragDetection::DragObject(const PointerEvent& data)
{
    dragFeel_.Moved(data.position);
    DragMoves::MoveTo(Object(), data.position);
}

void BidirectionalDragDetection::ReleaseObject()
{
    dragFeel_.LetGo(Input::PointerCancelled());
    // Cancelled by the system: no drop, and nothing left out of place.
    if (Input::PointerCancelled()) {
        PutBack(Object());
        return;
    }
    // Hit 0 is expected to be the dragged object, which HoldObject raised above its siblings; hit
    // 1 is what lies beneath it.
    SceneObject* target = GetObjectUnderMouse(1);
    if (target && std::find(dropAreas.begin(), dropAreas.end(), target) != dropAreas.end()) {
        if (isAnswer) {
            itemDroppedOnDropArea.Invoke();
            itemDroppedOverDropArea.Invoke(target);
        } else {
            itemDroppedOutsideOfDropArea.Invoke();
            DragMoves::MoveTo(Object(), originalPosition);
        }
        return;
    }
    itemDroppedOutsideOfDropArea.Invoke();
    PutBack(Object());
}
