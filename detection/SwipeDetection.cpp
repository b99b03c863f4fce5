/*
 * The touch phases feed two points: Began sets both, Moved shifts the last one, and Ended has
 * Judge compare them. Judge logs the direction it finds even when it is not the one asked for, and
 * only a match while isAnswer is set can complete.
 */
#include "detection/SwipeDetection.h"

#include <cmath>

#include "platform/Application.h"
#include "platform/Input.h"

void SwipeDetection::FixedUpdate()
{
    for (const Touch& touch : Input::Touches()) {
        switch (touch.phase) {
        case TouchPhase::Began:
            fp = lp = touch.position;
            break;
        case TouchPhase::Moved:
            lp = touch.position;
            break;
        case TouchPhase::Ended:
            if (Judge() && isAnswer && !isCompleted) {
                isCompleted = true;
                OnComplete.Invoke();
            }
            break;
        case TouchPhase::Stationary:
        case TouchPhase::Cancelled:
            break;
        }
    }
}

bool SwipeDetection::Judge() const
{
    // Start minus end, so a stroke to the left is positive: from x 300 to x 200 gives 100, which
    // is over 80.
    float dx = fp.x - lp.x;
    float dy = fp.y - lp.y;
    if (swipeType == SwipeType::AnyDirection) {
        // Each axis is tested alone, so a stroke of 70 by 70 does not count although it is about
        // 99 long.
        if (std::abs(dx) > swipeThreshold || std::abs(dy) > swipeThreshold) {
            Log::Info("swipe in any direction");
            return true;
        }
        return false;
    }
    // Sideways first, so a diagonal stroke counts as left or right.
    if (dx > swipeThreshold) {
        Log::Info("left swipe here");
        return swipeType == SwipeType::SwipeLeft;
    }
    if (dx < -swipeThreshold) {
        Log::Info("right swipe");
        return swipeType == SwipeType::SwipeRight;
    }
    if (dy < -swipeThreshold) {
        Log::Info("up swipe");
        return swipeType == SwipeType::SwipeUp;
    }
    if (dy > swipeThreshold) {
        Log::Info("down swipe");
        return swipeType == SwipeType::SwipeDown;
    }
    return false;
}
