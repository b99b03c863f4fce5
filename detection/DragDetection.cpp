/*
 * Update polls the pointer and runs the whole drag. A press picks the object, each frame moves it,
 * and a release goes through Drop, or straight home if cancelled. EndDrag comes last, since Drop
 * still needs objectToDrag and its image's hits switched off.
 */
#include "detection/DragDetection.h"

#include "detection/DragMoves.h"
#include "platform/Image.h"
#include "platform/Input.h"

SceneObject* DragDetection::GetDraggableTransformUnderMouse(int index)
{
    SceneObject* pick = GetObjectUnderMouse(index);
    if (pick && (pick == placeToDrop || pick == objectToMove))
        return pick;
    return nullptr;
}

void DragDetection::Update()
{
    if (Input::PointerWentDown()) {
        objectToDrag = GetDraggableTransformUnderMouse(0);
        if (objectToDrag) {
            dragging = true;
            objectToDrag->SetAsLastSibling();
            dragFeel_.Held(Input::PointerPosition());
            // Read before the move below, which puts the object at the pointer in this same frame.
            originalPosition = DragMoves::PositionOf(*objectToDrag);
            // The dragged picture lets hits through, so the pick at the
            // release sees what lies beneath it.
            objectToDragImage = objectToDrag->GetComponent<Image>();
            if (objectToDragImage)
                objectToDragImage->catchesHits = false;
        }
    }
    if (dragging && objectToDrag) {
        dragFeel_.Moved(Input::PointerPosition());
        DragMoves::MoveTo(*objectToDrag, Input::PointerPosition());
    }
    // Checked apart from the press, so a press and release within one frame still end the drag.
    if (Input::PointerWentUp()) {
        if (objectToDrag) {
            dragFeel_.LetGo(Input::PointerCancelled());
            if (Input::PointerCancelled())
                DragMoves::MoveTo(*objectToDrag, originalPosition);
            else
                Drop();
            EndDrag();
        }
        dragging = false;
    }
}

void DragDetection::Drop()
{
    SceneObject* target = GetDraggableTransformUnderMouse(0);
    bool onPlace = target && target == placeToDrop;
    // With isAnswer false every drop is a mistake, and so is a MoveOnly object let go on the
    // place.
    bool answer = isAnswer && (onPlace ? moveType == MoveType::MoveToPlace : moveType == MoveType::MoveOnly);
    if (!answer) {
        OnMistake.Invoke();
        DragMoves::MoveTo(*objectToDrag, originalPosition);
        return;
    }
    OnComplete.Invoke();
    // The two swap: dragged from (100, 200) onto a place at (300, 200), the object ends at (300,
    // 200) and the place at (100, 200).
    if (onPlace && replaceObjectsPositions) {
        Vector2 placePosition = DragMoves::PositionOf(*target);
        DragMoves::MoveTo(*objectToDrag, placePosition);
        DragMoves::MoveTo(*target, originalPosition);
    }
}

void DragDetection::EndDrag()
{
    if (objectToDragImage)
        objectToDragImage->catchesHits = true;
    objectToDragImage = nullptr;
    objectToDrag = nullptr;
    dragging = false;
}
