// Judges the end of a drag on its object by the press and release points:
// a stroke past the threshold in the chosen direction raises its events,
// every time.
#pragma once

#include "platform/Component.h"
#include "platform/EnumNames.h"
#include "platform/PointerEvent.h"
#include "platform/SceneEvent.h"

class NewSwipeDetection : public Component {
public:
    enum class SwipeType { SwipeLeft = 0, SwipeRight = 1, SwipeUp = 2, SwipeDown = 3, LeftAndRight = 4, AnyDirection = 5 };

    float swipeThreshold = 160;
    SwipeType swipeType = SwipeType::SwipeLeft;
    SceneEvent swipeLeftCompleted;
    SceneEvent swipeRightCompleted;
    SceneEvent swipeCompleted;

    void ItemDraggedEnd(const PointerEvent& data);
};

template<>
struct EnumNames<NewSwipeDetection::SwipeType> {
    static constexpr const char* names[] = {"SwipeLeft", "SwipeRight", "SwipeUp", "SwipeDown", "LeftAndRight", "AnyDirection"};
};
