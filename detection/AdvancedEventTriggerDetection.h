// Relays its object's drag and click to events with the pointer event, and
// drops a click that arrives while the object is being dragged.
#pragma once

#include "platform/Component.h"
#include "platform/PointerEvent.h"
#include "platform/SceneEvent.h"

class AdvancedEventTriggerDetection
    : public Component
    , public PointerPressHandler
    , public PointerClickHandler
    , public DragBeginHandler
    , public DragHandler
    , public DragEndHandler {
public:
    UserGestureComplete clicked;
    UserGestureComplete beginDrag;
    UserGestureComplete drag;
    UserGestureComplete endDrag;
    bool userIsDraggingObject = false;

    void PointerPressed(const PointerEvent&) override { }
    void DragBegan(const PointerEvent& event) override
    {
        userIsDraggingObject = true;
        beginDrag.Invoke(event);
    }
    void Dragged(const PointerEvent& event) override { drag.Invoke(event); }
    void DragEnded(const PointerEvent& event) override
    {
        endDrag.Invoke(event);
        userIsDraggingObject = false;
    }
    void PointerClicked(const PointerEvent& event) override
    {
        if (!userIsDraggingObject)
            clicked.Invoke(event);
    }
};
