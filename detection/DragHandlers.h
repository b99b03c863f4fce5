// The pointer handlers of a detector that the finger drags by itself (not
// through bound entries): a press holds the object, the drag's start brings
// it to the front, each move drags it (and the detector's dragFeel hears
// both). How a drag ends is the detector's own.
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
    void PointerPressed(const PointerEvent& event) override
    {
        Self().dragFeel_.Held(event.pressPosition);
        Self().HoldObject();
    }
    void DragBegan(const PointerEvent& event) override
    {
        // A child that takes presses (a button on it) kept the press from the
        // detector: hold the object now, or its let-go would put it back at a
        // place it never had.
        if (event.pressed != &Self().Object()) {
            Self().dragFeel_.Held(event.pressPosition);
            Self().HoldObject();
        }
        Self().Object().SetAsLastSibling();
    }
    void Dragged(const PointerEvent& event) override
    {
        Self().dragFeel_.Moved(event.position);
        Self().DragObject(event);
    }

private:
    Detector& Self() { return static_cast<Detector&>(*this); }
};
