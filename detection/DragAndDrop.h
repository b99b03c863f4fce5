// Drags its object onto one of the drop areas: let go over an area, it stays
// there on top and reports the area; let go anywhere else, it goes back to
// where and at the depth it was.
#pragma once

#include <vector>

#include "detection/BaseActions.h"
#include "platform/PointerEvent.h"
#include "platform/SceneEvent.h"

class DragAndDrop
    : public BaseActions
    , public PointerPressHandler
    , public DragBeginHandler
    , public DragHandler
    , public DragEndHandler {
public:
    std::vector<SceneObject*> dropAreas;
    CompleteWithDataEvent itemDroppedOverDropArea;
    SceneEvent itemDroppedOutsideOfDropArea;
    Vector2 originalPosition;
    int siblingIndex = 0;

    void HoldObject();
    void DragObject(const PointerEvent& data);
    void ReleaseObject();

    void PointerPressed(const PointerEvent&) override { HoldObject(); }
    void DragBegan(const PointerEvent&) override;
    void Dragged(const PointerEvent& event) override { DragObject(event); }
    void DragEnded(const PointerEvent& event) override;

protected:
    void GoBack();
};
