/*
 * The press stores the item's place, drags move it, and the end hands it to the area or sends it
 * home. A refusal comes back through NotAcceptedByDropArea, which relies on the position stored at
 * the press.
 */
#include "detection/DropAreaItemDetection.h"

#include "detection/DragMoves.h"
#include "platform/Input.h"

void DropAreaItemDetection::ItemPointerDown()
{
    startingItemPosition = DragMoves::PositionOf(Object());
    siblingIndex_ = Object().SiblingIndex();
    Object().SetAsLastSibling();
    dragFeel_.Held(Input::PointerPosition());
}

void DropAreaItemDetection::ItemDragged(const PointerEvent& data)
{
    dragFeel_.Moved(data.position);
    DragMoves::MoveTo(Object(), data.position);
}

void DropAreaItemDetection::ItemStoppedToDrag()
{
    // Cancelled by the system: no drop; the item goes back where and at the
    // depth it was, and the area hears nothing.
    dragFeel_.LetGo(Input::PointerCancelled());
    if (Input::PointerCancelled()) {
        DragMoves::MoveTo(Object(), startingItemPosition);
        Object().SetSiblingIndex(siblingIndex_);
        return;
    }
    // An unset dropArea counts as outside. Index 1 looks beneath the item, which is in front and
    // still catches hits.
    if (dropArea && GetObjectUnderMouse(1) == dropArea) {
        itemDroppedOverDropArea.Invoke(&Object());
        return;
    }
    DragMoves::MoveTo(Object(), startingItemPosition);
    dropOutsideDropArea.Invoke();
}

void DropAreaItemDetection::NotAcceptedByDropArea()
{
    dropOutsideDropArea.Invoke();
    DragMoves::MoveTo(Object(), startingItemPosition);
}
