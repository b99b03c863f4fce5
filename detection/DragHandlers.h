// The pointer handlers of a detector that the finger drags by itself (not
// through bound entries): a press holds the object, the drag's start brings
// it to the front, each move drags it. How a drag ends is the detector's own.
#pragma once

#include "platform/PointerEvent.h"
#include "platform/SceneObject.h"

template<typename Detector>
class DragHandlers
    : public PointerPressHandler
    , public DragBeginHandler
    , public DragHandler
    , public DragEndHandler {
public:
    void PointerPressed(const PointerEvent&) override { Self().HoldObject(); }
    void DragBegan(const PointerEvent&) override { Self().Object().SetAsLastSibling(); }
    void Dragged(const PointerEvent& event) override { Self().DragObject(event); }

private:
    Detector& Self() { return static_cast<Detector&>(*this); }
};
