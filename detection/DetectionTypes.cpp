#include "detection/DetectionTypes.h"

#include "detection/AdvancedEventTriggerDetection.h"
#include "detection/NewTapDetection.h"
#include "detection/ObjectIterator.h"
#include "detection/RaycastAlphaToleranceSetter.h"
#include "detection/SwipeAreaGestureManager.h"
#include "detection/TapAndHold.h"
#include "detection/TapDetection.h"
#include "detection/TapHoldWaitDetection.h"
#include "platform/ComponentTypes.h"

template<>
struct EnumNames<TapType> {
    static constexpr const char* names[] = {"Singele", "Multiple"};
};

void RegisterDetectionComponents(ComponentTypes& types)
{
    types.Add<AdvancedEventTriggerDetection>("AdvancedEventTriggerDetection")
        .Event("clicked", &AdvancedEventTriggerDetection::clicked)
        .Event("beginDrag", &AdvancedEventTriggerDetection::beginDrag)
        .Event("drag", &AdvancedEventTriggerDetection::drag)
        .Event("endDrag", &AdvancedEventTriggerDetection::endDrag);
    types.Add<RaycastAlphaToleranceSetter>("RaycastAlphaToleranceSetter").Setting("tolerance", &RaycastAlphaToleranceSetter::tolerance);
    types.Add<TapDetection>("TapDetection")
        .Setting("isAnswer", &TapDetection::isAnswer)
        .Setting("tapType", &TapDetection::tapType)
        .Setting("multipleTapNumber", &TapDetection::multipleTapNumber)
        .Setting("timeThreshold", &TapDetection::timeThreshold)
        .Event("OnMistake", &TapDetection::OnMistake)
        .Event("OnComplete", &TapDetection::OnComplete)
        .Operation("Tap", &TapDetection::Tap)
        .Operation("SetIsAnswer", &TapDetection::SetIsAnswer)
        .Operation("SetAsLastSibling", &TapDetection::SetAsLastSibling);
    types.Add<NewTapDetection>("NewTapDetection").Event("tapped", &NewTapDetection::tapped).Operation("Tap", &NewTapDetection::Tap);
    types.Add<TapAndHold>("TapAndHold")
        .Setting("object1", &TapAndHold::object1)
        .Setting("object2", &TapAndHold::object2)
        .Setting("isObject1Pressed", &TapAndHold::isObject1Pressed)
        .Setting("isObject2Pressed", &TapAndHold::isObject2Pressed)
        .Event("OnComplete", &TapAndHold::OnComplete)
        .Operation("SetObject1Pressed", &TapAndHold::SetObject1Pressed)
        .Operation("SetObject2Pressed", &TapAndHold::SetObject2Pressed)
        .Operation("CheckAnswer", &TapAndHold::CheckAnswer);
    types.Add<TapHoldWaitDetection>("TapHoldWaitDetection")
        .Setting("requiredHoldTime", &TapHoldWaitDetection::requiredHoldTime)
        .Event("onPointerDown", &TapHoldWaitDetection::onPointerDown)
        .Event("onPointerUp", &TapHoldWaitDetection::onPointerUp)
        .Event("onTimerFinished", &TapHoldWaitDetection::onTimerFinished)
        .Operation("ResetTimer", &TapHoldWaitDetection::ResetTimer);
    types.Add<SwipeAreaGestureManager>("SwipeAreaGestureManager")
        .Setting("objectNeededToClick", &SwipeAreaGestureManager::objectNeededToClick)
        .Event("userClickedOnRightObject", &SwipeAreaGestureManager::userClickedOnRightObject)
        .Event("userClickedOnWrongObject", &SwipeAreaGestureManager::userClickedOnWrongObject)
        .Event("userDragged", &SwipeAreaGestureManager::userDragged);
    types.Add<ObjectIterator>("ObjectIterator")
        .Setting("iterationObjects", &ObjectIterator::iterationObjects)
        .Setting("endlessIteration", &ObjectIterator::endlessIteration)
        .Event("iterationFinished", &ObjectIterator::iterationFinished)
        .Operation("MakeNextObjectActive", &ObjectIterator::MakeNextObjectActive);
}
