#include "detection/DragAndDrop.h"

#include <algorithm>

#include "detection/DragMoves.h"

void DragAndDrop::HoldObject()
{
    siblingIndex = Object().SiblingIndex();
    originalPosition = DragMoves::PositionOf(Object());
}

void DragAndDrop::DragObject(const PointerEvent& data) { DragMoves::MoveTo(Object(), data.position); }

void DragAndDrop::ReleaseObject()
{
    SceneObject* target = GetObjectUnderMouse(1);
    if (target && std::find(dropAreas.begin(), dropAreas.end(), target) != dropAreas.end()) {
        itemDroppedOverDropArea.Invoke(target);
        return;
    }
    itemDroppedOutsideOfDropArea.Invoke();
    GoBack();
}

void DragAndDrop::DragEnded(const PointerEvent& event)
{
    // Cancelled by the system: no drop at all, so nothing to report.
    if (event.cancelled)
        GoBack();
    else
        ReleaseObject();
}

void DragAndDrop::GoBack()
{
    DragMoves::MoveTo(Object(), originalPosition);
    Object().SetSiblingIndex(siblingIndex);
}

void DragAndDrop::DragBegan(const PointerEvent&) { Object().SetAsLastSibling(); }
