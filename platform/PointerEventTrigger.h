// Relays the UI pointer deliveries of its object to events that scene data
// binds; disabling the component silences it.
#pragma once

#include "platform/Component.h"
#include "platform/PointerEvent.h"
#include "platform/SceneEvent.h"

// Passes each pointer delivery straight to the listeners bound to the matching event, without
// changing it. Because it implements the press interface, its object takes a press even when
// nothing is bound to it, and the press does not walk on up to a parent.
class PointerEventTrigger
    : public Component
    , public PointerPressHandler
    , public PointerReleaseHandler
    , public PointerClickHandler
    , public DragBeginHandler
    , public DragHandler
    , public DragEndHandler
    , public DropHandler {
public:
    UserGestureComplete pointerDown;
    // Also raised when the system takes the pointer away, so a listener that acts on a real
    // release checks cancelled first.
    UserGestureComplete pointerUp;
    UserGestureComplete pointerClick;
    UserGestureComplete beginDrag;
    UserGestureComplete drag;
    // Comes after drop in a release, so its listeners see what the drop listeners changed.
    UserGestureComplete endDrag;
    UserGestureComplete drop;

    // Listeners get a reference to the caller's event; one that needs it after the call keeps a
    // copy.
    void PointerPressed(const PointerEvent& event) override { pointerDown.Invoke(event); }
    void PointerReleased(const PointerEvent& event) override { pointerUp.Invoke(event); }
    void PointerClicked(const PointerEvent& event) override { pointerClick.Invoke(event); }
    void DragBegan(const PointerEvent& event) override { beginDrag.Invoke(event); }
    void Dragged(const PointerEvent& event) override { drag.Invoke(event); }
    void DragEnded(const PointerEvent& event) override { endDrag.Invoke(event); }
    void Dropped(const PointerEvent& event) override { drop.Invoke(event); }
};
