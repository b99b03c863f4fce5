/*
 * Walks a fixed table of scene objects once at start and sets off the Delayer on each.
 */
#include "levels/Level180.h"

#include <utility>

#include "animation/Delayer.h"
#include "levels/SceneReference.h"
#include "platform/SceneObject.h"

namespace AnswerDetection::CustomLevels {

void Level180::Started()
{
    // Each pointer is paired with its setting's name so that a report can say which one is empty.
    const std::pair<SceneObject*, const char*> delayed[] = {
        {firstYellowBottomButton, "firstYellowBottomButton"},
        {firstGreenBottomButton, "firstGreenBottomButton"},
        {firstRedBottomButton, "firstRedBottomButton"},
        {firstYellowButton, "firstYellowButton"},
        {topYellowRectangle, "topYellowRectangle"},
        {topYellowButtonsActivated, "topYellowButtonsActivated"},
        {leftArrow, "leftArrow"},
        {firstYellowSquareLeft, "firstYellowSquareLeft"},
    };
    for (auto [object, setting] : delayed) {
        if (!object) {
            SceneReference::ReportMissing(*this, "Level180", setting);
            // One empty setting does not hold up the rest. An object that is present but has no
            // Delayer is passed over without a report.
            continue;
        }
        // The routine runs on the Delayer, so it ends with that object, not with this script.
        if (auto* delayer = object->GetComponent<Animation::Delayer>())
            delayer->StartDelayEvent();
    }
}

}
