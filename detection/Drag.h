// Moves its object with the finger: it comes to the front while dragged,
// goes back into its place in the draw order when let go, and stays where it
// was let go. Raises nothing.
#pragma once

#include "detection/DragFeel.h"
#include "detection/DragHandlers.h"
#include "detection/DragMoves.h"
#include "platform/Component.h"

class Drag
    : public Component
    , public DragHandlers<Drag>
    , public HeldPlace {
public:
    void HoldObject();
    void DragObject(const PointerEvent& data);
    void ReleaseObject();

    void DragEnded(const PointerEvent& event) override;

private:
    friend class DragHandlers<Drag>;
    DragFeel dragFeel_;
};
