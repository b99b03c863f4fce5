/*
 * Matches the drop area to one of three small balls, swaps it for its big counterpart and counts
 * the merge.
 */
#include "levels/Level59.h"

#include "levels/SceneReference.h"
#include "platform/SceneObject.h"

namespace AnswerDetection::CustomLevels {

namespace {
// Lets a big ball the scene left out pass quietly; Started has already reported it.
void Show(SceneObject* object)
{
    if (object)
        object->SetActive(true);
}
}

void Level59::SnowBallCombined(SceneObject* dropArea)
{
    if (dropArea) {
        if (dropArea == leftSnowBall)
            Show(leftBigSnowBall);
        else if (dropArea == middleSnowBall)
            Show(middleBigSnowBall);
        else if (dropArea == rightSnowBall)
            Show(rightBigSnowBall);
        // The small ball goes even when there is no big one to show in its place.
        dropArea->SetActive(false);
    }
    ++timesSnowBallCombined;
    // Three balls need two merges to become one. Equality keeps a third call from raising the
    // event again.
    if (timesSnowBallCombined == 2)
        biggestSnowBallMade.Invoke();
}

void Level59::Started()
{
    const std::pair<SceneObject*, const char*> balls[]
        = {{leftBigSnowBall, "leftBigSnowBall"}, {middleBigSnowBall, "middleBigSnowBall"}, {rightBigSnowBall, "rightBigSnowBall"},
            {leftSnowBall, "leftSnowBall"}, {middleSnowBall, "middleSnowBall"}, {rightSnowBall, "rightSnowBall"}};
    for (const auto& [ball, name] : balls)
        if (!ball)
            SceneReference::ReportMissing(*this, "Level59", name);
}

}
