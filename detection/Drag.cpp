#include "detection/Drag.h"

void Drag::HoldObject() { Remember(Object()); }

void Drag::DragObject(const PointerEvent& data) { DragMoves::MoveTo(Object(), data.position); }

void Drag::ReleaseObject() { Object().SetSiblingIndex(siblingIndex); }

void Drag::DragEnded(const PointerEvent& event)
{
    // A drag the system cancelled was never finished: the object goes home.
    if (event.cancelled)
        DragMoves::MoveTo(Object(), originalPosition);
    dragFeel_.LetGo(event.cancelled);
    ReleaseObject();
}
