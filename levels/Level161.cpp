/*
 * Polls the robot's horizontal scale every frame against two thresholds, with a flag for each
 * event.
 */
#include "levels/Level161.h"

#include "levels/SceneReference.h"
#include "platform/SceneObject.h"

namespace AnswerDetection::CustomLevels {

void Level161::Started()
{
    if (!robot)
        SceneReference::ReportMissing(*this, "Level161", "robot");
}

void Level161::Update()
{
    if (!robot)
        return;
    const float sx = robot->LocalScale().x;
    // A jump from 1.0 straight to 2.5 takes this branch first and the full-size one on the next
    // update, so mid size is raised before full size.
    if (sx > 1.2f && !robotMidSizeEventCalled) {
        robotGrewToMidSize.Invoke();
        robotMidSizeEventCalled = true;
    } else if (sx >= 2.0f && !robotFullSizeEventCalled) {
        robotGrewToFullSize.Invoke();
        robotFullSizeEventCalled = true;
    }
}

}
