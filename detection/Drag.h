// Moves its object with the finger: it comes to the front while dragged,
// goes back into its place in the draw order when let go, and stays where it
// was let go. Raises nothing.
#pragma once

#include "platform/Component.h"
#include "platform/PointerEvent.h"

class Drag
    : public Component
    , public PointerPressHandler
    , public DragBeginHandler
    , public DragHandler
    , public DragEndHandler {
public:
    int siblingIndex = 0;

    void HoldObject();
    void DragObject(const PointerEvent& data);
    void ReleaseObject();

    void PointerPressed(const PointerEvent&) override { HoldObject(); }
    void DragBegan(const PointerEvent&) override;
    void Dragged(const PointerEvent& event) override { DragObject(event); }
    void DragEnded(const PointerEvent& event) override;

private:
    Vector2 pressPosition_;
};
