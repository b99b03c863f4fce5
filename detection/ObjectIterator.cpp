#include "detection/ObjectIterator.h"

#include "platform/SceneObject.h"

void ObjectIterator::MakeNextObjectActive()
{
    int count = static_cast<int>(iterationObjects.size());
    int& i = currentActiveObjectIndex;
    // With fewer than two objects there is nothing to step to, and after the
    // last one (not endless) there is nothing further to show.
    if (count < 2 || i < 0 || i >= count - 1)
        return;
    auto setActive = [&](int index, bool active) {
        if (iterationObjects[index])
            iterationObjects[index]->SetActive(active);
    };
    if (i == 0)
        setActive(count - 1, false);
    setActive(i, false);
    i += 1;
    setActive(i, true);
    if (i == count - 1) {
        if (endlessIteration)
            i = 0;
        else
            iterationFinished.Invoke();
    }
}
