#include "detection/Drag.h"

#include "detection/DragMoves.h"

void Drag::HoldObject()
{
    siblingIndex = Object().SiblingIndex();
    pressPosition_ = DragMoves::PositionOf(Object());
}

void Drag::DragObject(const PointerEvent& data) { DragMoves::MoveTo(Object(), data.position); }

void Drag::ReleaseObject() { Object().SetSiblingIndex(siblingIndex); }

void Drag::DragEnded(const PointerEvent& event)
{
    // A drag the system cancelled was never finished: the object goes home.
    if (event.cancelled)
        DragMoves::MoveTo(Object(), pressPosition_);
    ReleaseObject();
}

void Drag::DragBegan(const PointerEvent&) { Object().SetAsLastSibling(); }
