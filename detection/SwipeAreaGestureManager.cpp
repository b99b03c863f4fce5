/*
 * On release the movement decides first, then the object beneath; with nothing beneath, no event
 * is raised.
 */
#include "detection/SwipeAreaGestureManager.h"

void SwipeAreaGestureManager::PointerReleased(const PointerEvent& event)
{
    Vector2 movement = event.position - event.pressPosition;
    // The limit is squared too: 1e-10 stands for a length of 0.00001.
    if (movement.SquaredLength() >= 1e-10f) {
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
