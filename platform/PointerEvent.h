// One pointer (touch or mouse) as the UI delivers it to an object, and the
// interfaces a component implements to receive those deliveries.
#pragma once

#include "platform/Math.h"

class SceneObject;

struct PointerEvent {
    int pointerId = 0;
    Vector2 position;                // current screen position
    Vector2 pressPosition;           // where the pointer went down
    Vector2 delta;                   // movement since the previous delivery
    SceneObject* pressed = nullptr;  // the object that took the press
    bool dragging = false;
    // Pressed by a fingertip on a touch screen (not a mouse): a fingertip
    // rolls a little during a tap.
    bool touch = false;
    // The system took the pointer away: the release and end of drag that
    // follow are no drop and no click.
    bool cancelled = false;
};

// The moments are listed in the order a release delivers them: up, click,
// drop, end drag. A press goes to the front-most object under the pointer
// that handles presses, walking up the parents.
class PointerPressHandler {
public:
    virtual ~PointerPressHandler() = default;
    virtual void PointerPressed(const PointerEvent&) = 0;
};
class PointerReleaseHandler {
public:
    virtual ~PointerReleaseHandler() = default;
    virtual void PointerReleased(const PointerEvent&) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void PointerClicked(const PointerEvent&) = 0;
};
class DragBeginHandler {
public:
    virtual ~DragBeginHandler() = default;
    virtual void DragBegan(const PointerEvent&) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void Dragged(const PointerEvent&) = 0;
};
class DragEndHandler {
public:
    virtual ~DragEndHandler() = default;
    virtual void DragEnded(const PointerEvent&) = 0;
};
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void Dropped(const PointerEvent&) = 0;
};
