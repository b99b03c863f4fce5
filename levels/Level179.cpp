/*
 * Shows the valve that waits hidden as the socket's first child, then withdraws that socket from
 * the drag targets.
 */
#include "levels/Level179.h"

#include <algorithm>

#include "detection/BidirectionalDragDetection.h"
#include "platform/SceneObject.h"

void Level179::NewValveDropped(SceneObject* dropArea)
{
    ++numberOfValvesPlaced;
    SceneObject* seated = dropArea ? dropArea->Child(0) : nullptr;
    if (seated && !seated->ActiveSelf()) {
        seated->SetActive(true);
        // Each valve's detector holds its own list of areas, so the socket must be erased from all
        // of them.
        for (SceneObject* valve : valvesToDrop)
            if (auto* drag = valve ? valve->GetComponent<BidirectionalDragDetection>() : nullptr)
                std::erase(drag->dropAreas, dropArea);
    }
    if (numberOfValvesPlaced == static_cast<int>(valvesToDrop.size()))
        allValvesPlaced.Invoke();
}
