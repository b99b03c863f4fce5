#include "detection/NewSwipeDetection.h"

void NewSwipeDetection::ItemDraggedEnd(const PointerEvent& data)
{
    // A drag the system cancelled is no stroke.
    if (data.cancelled)
        return;
    float dx = data.pressPosition.x - data.position.x;
    float dy = data.pressPosition.y - data.position.y;
    float t = swipeThreshold;
    // The first line that matches the movement decides, even when its
    // direction is not the one asked for.
    if (dx > t) {
        if (swipeType == SwipeType::SwipeLeft || swipeType == SwipeType::LeftAndRight) {
            swipeLeftCompleted.Invoke();
            swipeCompleted.Invoke();
        }
    } else if (dx < -t) {
        if (swipeType == SwipeType::SwipeRight || swipeType == SwipeType::LeftAndRight) {
            swipeRightCompleted.Invoke();
            swipeCompleted.Invoke();
        }
    } else if (dy > t) {
        if (swipeType == SwipeType::SwipeDown)
            swipeCompleted.Invoke();
    } else if (dy < -t) {
        if (swipeType == SwipeType::SwipeUp)
            swipeCompleted.Invoke();
    } else if ((data.position - data.pressPosition).Length() > t) {
        if (swipeType == SwipeType::AnyDirection)
            swipeCompleted.Invoke();
    }
}
