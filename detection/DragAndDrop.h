// Drags its object onto one of the drop areas: let go over an area, it stays
// there on top and reports the area; let go anywhere else, it goes back to
// where and at the depth it was.
#pragma once

#include <vector>

#include "detection/BaseActions.h"
#include "detection/DragFeel.h"
#include "detection/DragHandlers.h"
#include "detection/DragMoves.h"
#include "platform/SceneEvent.h"

class DragAndDrop
    : public BaseActions
    , public DragHandlers<DragAndDrop>
    , public HeldPlace {
public:
    std::vector<SceneObject*> dropAreas;
    CompleteWithDataEvent itemDroppedOverDropArea;
    SceneEvent itemDroppedOutsideOfDropArea;

    void HoldObject();
    void DragObject(const PointerEvent& data);
    void ReleaseObject();

    void DragEnded(const PointerEvent& event) override;

private:
    friend class DragHandlers<DragAndDrop>;
    DragFeel dragFeel_;
};
