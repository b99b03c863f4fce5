/*
 * Logs a missing ballToCheck at start, since crossings then match nothing.
 */
#include "levels/TriggerScripts.h"

#include "levels/SceneReference.h"

namespace AnswerDetection::CustomLevels {

void Level165::Started()
{
    if (!ballToCheck)
        SceneReference::ReportMissing(*this, "Level165", "ballToCheck");
}

}
