/*
 * Started lists the three pictures from small to biggest, and the running count of drops then
 * serves as the index into that list.
 */
#include "levels/Level141.h"

#include "platform/Image.h"
#include "platform/SceneObject.h"

void Level141::Started()
{
    groupsOfFishes.push_back(smallGroupOfFishes);
    groupsOfFishes.push_back(biggerGroupOfFishes);
    groupsOfFishes.push_back(biggestGroupOfFishes);
}

void Level141::NewDropOccurred(SceneObject* droppedArea)
{
    ++timesDropOccured;
    // The count rises before it is used, so drop 1 takes entry 1 and drop 2 entry 2; a third (3 >=
    // 3) changes nothing.
    if (timesDropOccured >= static_cast<int>(groupsOfFishes.size()) || !droppedArea)
        return;
    if (auto* image = droppedArea->GetComponent<Image>())
        image->picture = groupsOfFishes[timesDropOccured];
    if (timesDropOccured == 2) {
        if (SceneObject* first = droppedArea->Child(0))
            first->SetActive(true);
        droppedArea->SetLocalScale({1.03f, 1.03f, 1.03f});
    } else if (timesDropOccured == 1) {
        droppedArea->SetLocalScale({0.9f, 0.9f, 0.9f});
    }
}
