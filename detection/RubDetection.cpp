/*
 * A drag past the threshold moves the anchor, counts one stroke and, exactly at timesToRub, raises
 * the event.
 */
#include "detection/RubDetection.h"

void RubDetection::ItemDragged(const PointerEvent& data)
{
    if ((data.position - lastPosition).Length() <= minimumRubThreshold)
        return;
    ++timesUserDidRub;
    lastPosition = data.position;
    if (timesUserDidRub == timesToRub)
        rubbingFinished.Invoke();
}
