/*
 * Makes a new hit query at each call, so the result reflects the pointer's position now; an index
 * outside the list gives null.
 */
#include "detection/BaseActions.h"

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
