#include "detection/DropAreaDetection.h"

#include <algorithm>

#include "detection/DropAreaItemDetection.h"
#include "platform/SceneObject.h"

bool DropAreaDetection::WouldAccept(const SceneObject* item) const
{
    if (!orderedDrop)
        return std::find(itemsToDrop.begin(), itemsToDrop.end(), item) != itemsToDrop.end();
    // Once the list is done there is no next item: anything more is refused,
    // so the count never passes the list.
    const auto count = static_cast<int>(itemsToDrop.size());
    return numberOfItemsAlreadyDropped < count && itemsToDrop[numberOfItemsAlreadyDropped] == item;
}

void DropAreaDetection::NewItemDroppedOver(SceneObject* droppedItem)
{
    if (!droppedItem)
        return;
    const auto count = static_cast<int>(itemsToDrop.size());
    if (!WouldAccept(droppedItem)) {
        Refuse(*droppedItem);
        return;
    }
    ++numberOfItemsAlreadyDropped;
    if (orderedDrop || itemDisappearsOnDrop)
        droppedItem->SetActive(false);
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
