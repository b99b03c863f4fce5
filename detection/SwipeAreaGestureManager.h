// An area over a picture that tells a click on the right object beneath it
// from a click on another object, and from any movement at all (a drag);
// a touch may roll within the tap slop and still click.
#pragma once

#include "detection/BaseActions.h"
#include "platform/PointerEvent.h"
#include "platform/SceneEvent.h"

class SwipeAreaGestureManager
    : public BaseActions
    , public PointerPressHandler
    , public PointerReleaseHandler {
public:
    SceneObject* objectNeededToClick = nullptr;
    SceneEvent userClickedOnRightObject;
    SceneEvent userClickedOnWrongObject;
    SceneEvent userDragged;

    void PointerPressed(const PointerEvent&) override { }
    void PointerReleased(const PointerEvent& event) override;
};
