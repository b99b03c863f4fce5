/*
 * Finds the object under the pointer with a fresh hit query, and compares a pointer's position
 * with its press point by squared distance, which needs no root.
 */
#include "detection/BaseActions.h"

#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/PointerEvent.h"

SceneObject* BaseActions::GetObjectUnderMouse(int index)
{
    PointerEvent event;
    event.position = Input::PointerPosition();
    UiHits::Query(event.position, hitObjects);
    if (index < 0 || static_cast<std::size_t>(index) >= hitObjects.size())
        return nullptr;
    return hitObjects[index].object;
}

bool BaseActions::StayedWhereItWasPressed(const PointerEvent& event)
{
    float distance = (event.position - event.pressPosition).SquaredLength();
    if (!event.touch)
        return distance < 1e-10f;
    // At 400 dots per inch the slop is 20 pixels, compared as 400 squared.
    float slop = tapSlopInches * Application::Dpi();
    return distance <= slop * slop;
}
