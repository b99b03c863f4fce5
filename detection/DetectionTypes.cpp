/*
 * Ties each detector class to a name, along with the members that can be reached by name: a
 * Setting is a data member, an Event a member to raise, an Operation a method.
 * RegisterDetectionComponents is the entry point; it runs four grouping helpers and then adds the
 * remaining types itself, all into the one ComponentTypes it is given. Each chain describes the
 * type its Add has just named. The compiler checks the member pointers but not the strings, so
 * renaming a member leaves its string to be looked at by hand.
 */
#include "detection/DetectionTypes.h"

#include "detection/AdvancedEventTriggerDetection.h"
#include "detection/AppPauseDetection.h"
#include "detection/BidirectionalDragDetection.h"
#include "detection/Drag.h"
#include "detection/DragAndDrop.h"
#include "detection/DragDetection.h"
#include "detection/DropAreaDetection.h"
#include "detection/DropAreaItemDetection.h"
#include "detection/HoldToRotateDetection.h"
#include "detection/HoverDetection.h"
#include "detection/InputDetection.h"
#include "detection/MicrophoneDetection.h"
#include "detection/NewSwipeDetection.h"
#include "detection/NewTapDetection.h"
#include "detection/ObjectIterator.h"
#include "detection/OrientationDetection.h"
#include "detection/PinchScaleDetector.h"
#include "detection/RaycastAlphaToleranceSetter.h"
#include "detection/RubDetection.h"
#include "detection/ShakeDetection.h"
#include "detection/StepCounter.h"
#include "detection/SwipeAreaGestureManager.h"
#include "detection/SwipeDetection.h"
#include "detection/TapAndHold.h"
#include "detection/TapDetection.h"
#include "detection/TapHoldWaitDetection.h"
#include "detection/TextInputDetection.h"
#include "detection/TiltDetection.h"
#include "detection/TimerDetection.h"
#include "detection/TriggerZoneDetection.h"
#include "platform/ComponentTypes.h"
#include "platform/TextLabel.h"

namespace {
// Registered members have to be public, because these helpers are free functions that take the
// members' addresses from outside the classes.
void RegisterDeviceDetectors(ComponentTypes& types)
{
    // Two values to tune and one event; the chain offers no method to call by name.
    types.Add<ShakeDetection>("ShakeDetection")
        .Setting("shakeDetectionThreshold", &ShakeDetection::shakeDetectionThreshold)
        .Setting("minShakeInterval", &ShakeDetection::minShakeInterval)
        .Event("OnComplete", &ShakeDetection::OnComplete);
    // Offers an event alone, with neither a value to tune nor a method to call by name.
    types.Add<TiltDetection>("TiltDetection").Event("phoneTitledForwardUp", &TiltDetection::phoneTitledForwardUp);
    // The answer flag is registered as a value and has the method SetIsAnswer beside it.
    // AppPauseDetection below registers the value alone.
    types.Add<OrientationDetection>("OrientationDetection")
        .Setting("selectOrientation", &OrientationDetection::selectOrientation)
        .Setting("isAnswer", &OrientationDetection::isAnswer)
        .Event("OnMistake", &OrientationDetection::OnMistake)
        .Event("OnComplete", &OrientationDetection::OnComplete)
        .Operation("SetIsAnswer", &OrientationDetection::SetIsAnswer);
    // isAnswer starts false in the class, and until something sets it a pause raises nothing.
    // isCompleted is not registered: it is the running state that keeps a second pause silent, not
    // something to configure.
    types.Add<AppPauseDetection>("AppPauseDetection")
        .Setting("isAnswer", &AppPauseDetection::isAnswer)
        .Event("OnComplete", &AppPauseDetection::OnComplete);
    types.Add<StepCounter>("StepCounter").Event("OnComplete", &StepCounter::OnComplete);
    // The blow events are numbered by name, first and second, while timesNeededToBlowUp is a free
    // value, so a higher number gets no event name of its own. StopMicrophone is the one method
    // registered; there is no matching entry for starting.
    types.Add<MicrophoneDetection>("MicrophoneDetection")
        .Setting("minimumLoudnessInDecibelsTreshold", &MicrophoneDetection::minimumLoudnessInDecibelsTreshold)
        .Setting("timesNeededToBlowUp", &MicrophoneDetection::timesNeededToBlowUp)
        .Setting("isAnswer", &MicrophoneDetection::isAnswer)
        .Setting("permissionRefusedNotice", &MicrophoneDetection::permissionRefusedNotice)
        .Event("firstTimeBlownUp", &MicrophoneDetection::firstTimeBlownUp)
        .Event("secondTimeBlownUp", &MicrophoneDetection::secondTimeBlownUp)
        .Event("OnComplete", &MicrophoneDetection::OnComplete)
        .Event("OnMistake", &MicrophoneDetection::OnMistake)
        .Operation("StopMicrophone", &MicrophoneDetection::StopMicrophone);
}

// Holds more than typed answers: the timer, hold-to-rotate and pinch detectors are added here too.
void RegisterTypedAnswerDetectors(ComponentTypes& types)
{
    // The expected answer is registered as correctAnswer here and as correctAnswers in
    // TextInputDetection, so an entry moved from one type to the other needs that name changed as
    // well.
    types.Add<InputDetection>("InputDetection")
        .Setting("inputType", &InputDetection::inputType)
        .Setting("isAnswer", &InputDetection::isAnswer)
        .Setting("correctAnswer", &InputDetection::correctAnswer)
        .Setting("currentAnswerText", &InputDetection::currentAnswerText)
        .Event("OnMistake", &InputDetection::OnMistake)
        .Event("OnComplete", &InputDetection::OnComplete)
        .Event("onPointerDown", &InputDetection::onPointerDown)
        .Operation("CheckAnswer", &InputDetection::CheckAnswer)
        .Operation("SetIsAnswer", &InputDetection::SetIsAnswer)
        .Operation("OnCounterUp", &InputDetection::OnCounterUp)
        .Operation("OnCounterDown", &InputDetection::OnCounterDown)
        .Operation("HideBanner", &InputDetection::HideBanner)
        .Operation("ShowBanner", &InputDetection::ShowBanner);
    // The answer flag is a value only: SetIsAnswer and the two counter methods that InputDetection
    // registers have no entry here, so a binding to them does not carry over.
    types.Add<TextInputDetection>("TextInputDetection")
        .Setting("isAnswer", &TextInputDetection::isAnswer)
        .Setting("correctAnswers", &TextInputDetection::correctAnswers)
        .Setting("currentAnswerText", &TextInputDetection::currentAnswerText)
        .Event("onPointerDown", &TextInputDetection::onPointerDown)
        .Event("OnComplete", &TextInputDetection::OnComplete)
        .Event("OnMistake", &TextInputDetection::OnMistake)
        .Operation("CheckAnswer", &TextInputDetection::CheckAnswer)
        .Operation("HideBanner", &TextInputDetection::HideBanner)
        .Operation("ShowBanner", &TextInputDetection::ShowBanner);
    // Pausing can be reached by name in two ways, as the value isPaused and as the methods
    // TimerPause and TimerContinue.
    types.Add<TimerDetection>("TimerDetection")
        .Setting("isAnswer", &TimerDetection::isAnswer)
        .Setting("resetTimerAfterFinish", &TimerDetection::resetTimerAfterFinish)
        .Setting("targetTime", &TimerDetection::targetTime)
        .Setting("isTimerDisplayOn", &TimerDetection::isTimerDisplayOn)
        .Setting("timerDisplayText", &TimerDetection::timerDisplayText)
        .Setting("isTimerCountingUpwards", &TimerDetection::isTimerCountingUpwards)
        .Setting("timeMultiplier", &TimerDetection::timeMultiplier)
        .Setting("isPaused", &TimerDetection::isPaused)
        .Event("OnMistake", &TimerDetection::OnMistake)
        .Event("OnComplete", &TimerDetection::OnComplete)
        .Operation("TimerPause", &TimerDetection::TimerPause)
        .Operation("TimerContinue", &TimerDetection::TimerContinue)
        .Operation("SpeedUpLevel", &TimerDetection::SpeedUpLevel)
        .Operation("ResetTimer", &TimerDetection::ResetTimer);
    // Starting and stopping are separate methods, so each needs a binding of its own.
    types.Add<HoldToRotateDetection>("HoldToRotateDetection")
        .Setting("direction", &HoldToRotateDetection::direction)
        .Setting("totalRotationAmount", &HoldToRotateDetection::totalRotationAmount)
        .Setting("transitionTime", &HoldToRotateDetection::transitionTime)
        .Event("rotationComplete", &HoldToRotateDetection::rotationComplete)
        .Operation("StartRotatingObject", &HoldToRotateDetection::StartRotatingObject)
        .Operation("StopRotatingObject", &HoldToRotateDetection::StopRotatingObject);
    // Capitals are mixed in this chain, as in WheelSensitivity beside scaleType. Each string
    // copies its member letter for letter; keep to that when adding one.
    types.Add<PinchScaleDetector>("PinchScaleDetector")
        .Setting("IgnoreStartedOverGui", &PinchScaleDetector::IgnoreStartedOverGui)
        .Setting("IgnoreIsOverGui", &PinchScaleDetector::IgnoreIsOverGui)
        .Setting("RequiredFingerCount", &PinchScaleDetector::RequiredFingerCount)
        .Setting("RequiredSelectable", &PinchScaleDetector::RequiredSelectable)
        .Setting("WheelSensitivity", &PinchScaleDetector::WheelSensitivity)
        .Setting("Relative", &PinchScaleDetector::Relative)
        .Setting("ScaleClamp", &PinchScaleDetector::ScaleClamp)
        .Setting("ScaleMin", &PinchScaleDetector::ScaleMin)
        .Setting("ScaleMax", &PinchScaleDetector::ScaleMax)
        .Setting("isAnswer", &PinchScaleDetector::isAnswer)
        .Setting("scaleType", &PinchScaleDetector::scaleType)
        .Event("OnComplete", &PinchScaleDetector::OnComplete);
}
}

namespace {
// This is the same unnamed namespace as above, opened again, so the helpers in both parts share
// one scope and need distinct names.
void RegisterDragComponents(ComponentTypes& types)
{
    // Drag, DragAndDrop and BidirectionalDragDetection register the same three operation names, so
    // hold, drag and release entries read alike for them. Drag has no event, so a drop made with
    // it cannot be listened to through this table.
    types.Add<Drag>("Drag")
        .Operation("HoldObject", &Drag::HoldObject)
        .Operation("DragObject", &Drag::DragObject)
        .Operation("ReleaseObject", &Drag::ReleaseObject);
    // Compared with BidirectionalDragDetection there is no answer flag and no
    // itemDroppedOnDropArea, so a listener has only the over and outside events to choose from.
    types.Add<DragAndDrop>("DragAndDrop")
        .Setting("dropAreas", &DragAndDrop::dropAreas)
        .Event("itemDroppedOverDropArea", &DragAndDrop::itemDroppedOverDropArea)
        .Event("itemDroppedOutsideOfDropArea", &DragAndDrop::itemDroppedOutsideOfDropArea)
        .Operation("HoldObject", &DragAndDrop::HoldObject)
        .Operation("DragObject", &DragAndDrop::DragObject)
        .Operation("ReleaseObject", &DragAndDrop::ReleaseObject);
    // With isAnswer true, a drop on a listed area raises itemDroppedOnDropArea and then
    // itemDroppedOverDropArea, which carries the area. With it false, the same drop raises
    // itemDroppedOutsideOfDropArea, just as a miss does, so that event does not prove the area was
    // missed. A cancelled pointer raises none of the three. With dropAreas empty, every release
    // that is not cancelled counts as a miss. DragObject takes the pointer event while the other
    // two take nothing, so Operation accepts both forms.
    types.Add<BidirectionalDragDetection>("BidirectionalDragDetection")
        .Setting("dropAreas", &BidirectionalDragDetection::dropAreas)
        .Setting("isAnswer", &BidirectionalDragDetection::isAnswer)
        .Event("itemDroppedOnDropArea", &BidirectionalDragDetection::itemDroppedOnDropArea)
        .Event("itemDroppedOverDropArea", &BidirectionalDragDetection::itemDroppedOverDropArea)
        .Event("itemDroppedOutsideOfDropArea", &BidirectionalDragDetection::itemDroppedOutsideOfDropArea)
        .Operation("HoldObject", &BidirectionalDragDetection::HoldObject)
        .Operation("DragObject", &BidirectionalDragDetection::DragObject)
        .Operation("ReleaseObject", &BidirectionalDragDetection::ReleaseObject);
    // The press, drag and release methods have names of their own, so entries written for Drag do
    // not fit this type. AcceptedByDropArea is a method and itemAcceptedByDropArea an event; the
    // two are easily confused when binding.
    types.Add<DropAreaItemDetection>("DropAreaItemDetection")
        .Setting("dropArea", &DropAreaItemDetection::dropArea)
        .Event("itemDroppedOverDropArea", &DropAreaItemDetection::itemDroppedOverDropArea)
        .Event("itemAcceptedByDropArea", &DropAreaItemDetection::itemAcceptedByDropArea)
        .Event("dropOutsideDropArea", &DropAreaItemDetection::dropOutsideDropArea)
        .Operation("ItemPointerDown", &DropAreaItemDetection::ItemPointerDown)
        .Operation("ItemDragged", &DropAreaItemDetection::ItemDragged)
        .Operation("ItemStoppedToDrag", &DropAreaItemDetection::ItemStoppedToDrag)
        .Operation("AcceptedByDropArea", &DropAreaItemDetection::AcceptedByDropArea)
        .Operation("NotAcceptedByDropArea", &DropAreaItemDetection::NotAcceptedByDropArea);
    // The table names both sides of a drop but does not connect them: NewItemDroppedOver belongs
    // to the area, AcceptedByDropArea and NotAcceptedByDropArea to the item.
    types.Add<DropAreaDetection>("DropAreaDetection")
        .Setting("itemsToDrop", &DropAreaDetection::itemsToDrop)
        .Setting("orderedDrop", &DropAreaDetection::orderedDrop)
        .Setting("itemDisappearsOnDrop", &DropAreaDetection::itemDisappearsOnDrop)
        .Event("oneItemDropped", &DropAreaDetection::oneItemDropped)
        .Event("OnComplete", &DropAreaDetection::OnComplete)
        .Event("OnError", &DropAreaDetection::OnError)
        .Operation("NewItemDroppedOver", &DropAreaDetection::NewItemDroppedOver);
    // Unlike the drag types above, this one registers no hold, drag or release method; SetIsAnswer
    // is its only Operation.
    types.Add<DragDetection>("DragDetection")
        .Setting("isAnswer", &DragDetection::isAnswer)
        .Setting("replaceObjectsPositions", &DragDetection::replaceObjectsPositions)
        .Setting("moveType", &DragDetection::moveType)
        .Setting("objectToMove", &DragDetection::objectToMove)
        .Setting("placeToDrop", &DragDetection::placeToDrop)
        .Event("OnMistake", &DragDetection::OnMistake)
        .Event("OnComplete", &DragDetection::OnComplete)
        .Operation("SetIsAnswer", &DragDetection::SetIsAnswer);
    types.Add<HoverDetection>("HoverDetection")
        .Setting("hoverThresholdDistance", &HoverDetection::hoverThresholdDistance)
        .Event("OnComplete", &HoverDetection::OnComplete)
        .Operation("Hover", &HoverDetection::Hover);
    // Nothing here can be called by name; a listener gets the one event, and the object to wait
    // for is a value.
    types.Add<TriggerZoneDetection>("TriggerZoneDetection")
        .Setting("objectNeededToEnterArea", &TriggerZoneDetection::objectNeededToEnterArea)
        .Event("objectEnteredArea", &TriggerZoneDetection::objectEnteredArea);
}

// SwipeDetection and NewSwipeDetection are separate types under separate names, so scene data that
// names one does not get the other.
void RegisterStrokeComponents(ComponentTypes& types)
{
    types.Add<SwipeDetection>("SwipeDetection")
        .Setting("swipeType", &SwipeDetection::swipeType)
        .Setting("isAnswer", &SwipeDetection::isAnswer)
        .Event("OnComplete", &SwipeDetection::OnComplete)
        .Operation("SetIsAnswer", &SwipeDetection::SetIsAnswer);
    // Registers three events where SwipeDetection has one, so left and right can be bound apart.
    // Both types have a swipeType, but each pointer belongs to its own class.
    types.Add<NewSwipeDetection>("NewSwipeDetection")
        .Setting("swipeThreshold", &NewSwipeDetection::swipeThreshold)
        .Setting("swipeType", &NewSwipeDetection::swipeType)
        .Event("swipeLeftCompleted", &NewSwipeDetection::swipeLeftCompleted)
        .Event("swipeRightCompleted", &NewSwipeDetection::swipeRightCompleted)
        .Event("swipeCompleted", &NewSwipeDetection::swipeCompleted)
        .Operation("ItemDraggedEnd", &NewSwipeDetection::ItemDraggedEnd);
    // Has no OnComplete: the end is announced as rubbingFinished. Event names differ from type to
    // type, so a binding cannot count on one common name.
    types.Add<RubDetection>("RubDetection")
        .Setting("timesToRub", &RubDetection::timesToRub)
        .Setting("minimumRubThreshold", &RubDetection::minimumRubThreshold)
        .Event("rubbingFinished", &RubDetection::rubbingFinished)
        .Operation("PointerDown", &RubDetection::PointerDown)
        .Operation("ItemDragged", &RubDetection::ItemDragged)
        .Operation("RubbingCanceled", &RubDetection::RubbingCanceled);
}
}

// A new detector needs its header included above and an Add here or in one of the groups, or its
// name is absent from the table. The groups and the types added below repeat no type name.
// BaseActions has no entry, since it serves as a base class for detectors.
void RegisterDetectionComponents(ComponentTypes& types)
{
    RegisterDeviceDetectors(types);
    RegisterTypedAnswerDetectors(types);
    RegisterDragComponents(types);
    RegisterStrokeComponents(types);
    // No Operation is needed to feed this type, as its input arrives through the pointer and drag
    // handler interfaces. All four events pass the pointer event on. A listener on endDrag still
    // finds userIsDraggingObject true, because the flag is cleared after that event, and a click
    // arriving in that moment is dropped.
    types.Add<AdvancedEventTriggerDetection>("AdvancedEventTriggerDetection")
        .Event("clicked", &AdvancedEventTriggerDetection::clicked)
        .Event("beginDrag", &AdvancedEventTriggerDetection::beginDrag)
        .Event("drag", &AdvancedEventTriggerDetection::drag)
        .Event("endDrag", &AdvancedEventTriggerDetection::endDrag);
    types.Add<RaycastAlphaToleranceSetter>("RaycastAlphaToleranceSetter")
        .Setting("tolerance", &RaycastAlphaToleranceSetter::tolerance);
    // multipleTapNumber and timeThreshold are registered whatever tapType is chosen; the table
    // does not tie them to a tap type.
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
    // A separate type from TapDetection, with no answer flag, tap type or mistake event to set or
    // bind.
    types.Add<NewTapDetection>("NewTapDetection")
        .Event("tapped", &NewTapDetection::tapped)
        .Operation("Tap", &NewTapDetection::Tap);
    // The two pressed flags are registered as values and also have a method each, so they can be
    // reached by name in either way.
    types.Add<TapAndHold>("TapAndHold")
        .Setting("object1", &TapAndHold::object1)
        .Setting("object2", &TapAndHold::object2)
        .Setting("isObject1Pressed", &TapAndHold::isObject1Pressed)
        .Setting("isObject2Pressed", &TapAndHold::isObject2Pressed)
        .Event("OnComplete", &TapAndHold::OnComplete)
        .Operation("SetObject1Pressed", &TapAndHold::SetObject1Pressed)
        .Operation("SetObject2Pressed", &TapAndHold::SetObject2Pressed)
        .Operation("CheckAnswer", &TapAndHold::CheckAnswer);
    // TimerDetection registers a ResetTimer too. The names do not clash, since each belongs to the
    // chain of its own type.
    types.Add<TapHoldWaitDetection>("TapHoldWaitDetection")
        .Setting("requiredHoldTime", &TapHoldWaitDetection::requiredHoldTime)
        .Event("onPointerDown", &TapHoldWaitDetection::onPointerDown)
        .Event("onPointerUp", &TapHoldWaitDetection::onPointerUp)
        .Event("onTimerFinished", &TapHoldWaitDetection::onTimerFinished)
        .Operation("ResetTimer", &TapHoldWaitDetection::ResetTimer);
    // Right and wrong clicks are separate events, so each can be answered without the listener
    // checking which object was hit.
    types.Add<SwipeAreaGestureManager>("SwipeAreaGestureManager")
        .Setting("objectNeededToClick", &SwipeAreaGestureManager::objectNeededToClick)
        .Event("userClickedOnRightObject", &SwipeAreaGestureManager::userClickedOnRightObject)
        .Event("userClickedOnWrongObject", &SwipeAreaGestureManager::userClickedOnWrongObject)
        .Event("userDragged", &SwipeAreaGestureManager::userDragged);
    // MakeNextObjectActive is the only method registered, so stepping by name goes one call at a
    // time.
    types.Add<ObjectIterator>("ObjectIterator")
        .Setting("iterationObjects", &ObjectIterator::iterationObjects)
        .Setting("endlessIteration", &ObjectIterator::endlessIteration)
        .Event("iterationFinished", &ObjectIterator::iterationFinished)
        .Operation("MakeNextObjectActive", &ObjectIterator::MakeNextObjectActive);
}
