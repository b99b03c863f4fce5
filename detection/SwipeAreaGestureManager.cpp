/*
 * A release that moved is a drag; otherwise the object found beneath decides right or wrong, and
 * finding none raises nothing.
 */
#include "detection/SwipeAreaGestureManager.h"

void SwipeAreaGestureManager::PointerReleased(const PointerEvent& event)
{
    if (!StayedWhereItWasPressed(event)) {
        userDragged.Invoke();
        return;
    }
    SceneObject* beneath = GetObjectUnderMouse(1);
    if (!beneath)
        return;
    if (beneath == objectNeededToClick)
        userClickedOnRightObject.Invoke();
    else
        userClickedOnWrongObject.Invoke();
}
