/*
 * Checks each dropped item against itemsToDrop, then gives the verdict to the item's own
 * DropAreaItemDetection before raising the area's event. The running count decides between
 * progress and completion, and in ordered mode it is also the index of the next expected item.
 */
#include "detection/DropAreaDetection.h"

#include <algorithm>

#include "detection/DropAreaItemDetection.h"
#include "platform/SceneObject.h"

void DropAreaDetection::NewItemDroppedOver(SceneObject* droppedItem)
{
    if (!droppedItem)
        return;
    const auto count = static_cast<int>(itemsToDrop.size());
    // With items A, B, C and a count of 1, only B is taken; C is refused and the count stays 1.
    if (orderedDrop) {
        // Once the list is done there is no next item: anything more is refused,
        // so the count never passes the list.
        if (numberOfItemsAlreadyDropped >= count || itemsToDrop[numberOfItemsAlreadyDropped] != droppedItem) {
            Refuse(*droppedItem);
            return;
        }
        ++numberOfItemsAlreadyDropped;
        droppedItem->SetActive(false);
    } else {
        if (std::find(itemsToDrop.begin(), itemsToDrop.end(), droppedItem) == itemsToDrop.end()) {
            Refuse(*droppedItem);
            return;
        }
        ++numberOfItemsAlreadyDropped;
        if (itemDisappearsOnDrop)
            droppedItem->SetActive(false);
    }
    // An item without this component still counts; it just gets no reply.
    if (auto* item = droppedItem->GetComponent<DropAreaItemDetection>())
        item->AcceptedByDropArea();
    if (numberOfItemsAlreadyDropped == count)
        OnComplete.Invoke();
    else
        oneItemDropped.Invoke();
}

void DropAreaDetection::Refuse(SceneObject& droppedItem)
{
    if (auto* item = droppedItem.GetComponent<DropAreaItemDetection>())
        item->NotAcceptedByDropArea();
    OnError.Invoke();
}
