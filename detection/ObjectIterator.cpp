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
    auto show = [&](int index, bool active) {
        if (iterationObjects[index])
            iterationObjects[index]->SetActive(active);
    };
    if (i == 0)
        show(count - 1, false);
    show(i, false);
    i += 1;
    show(i, true);
    if (i == count - 1) {
        if (endlessIteration)
            i = 0;
        else
            iterationFinished.Invoke();
    }
}
