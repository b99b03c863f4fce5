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
    DragMoves::MoveTo(Object(), data.position);
    // Only the answer is taken by an area; any other item goes back from it.
    SceneObject* area = isAnswer ? GetObjectUnderMouse(1) : nullptr;
    bool taken = area && std::find(dropAreas.begin(), dropAreas.end(), area) != dropAreas.end();
    dragFeel_.Moved(Object(), data.position, taken ? area : nullptr);
}

void BidirectionalDragDetection::ReleaseObject()
{
    dragFeel_.LetGo(Object(), Input::PointerCancelled());
    // Cancelled by the system: no drop, and nothing left out of place.
    if (Input::PointerCancelled()) {
        PutBack(Object());
        return;
    }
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
