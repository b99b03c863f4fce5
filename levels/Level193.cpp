#include "levels/Level193.h"

#include "animation/Mover.h"
#include "levels/SceneReference.h"
#include "platform/SceneObject.h"

namespace AnswerDetection::CustomLevels {

namespace {
constexpr int swapsNeeded = 4;
constexpr float slideSeconds = 4;
constexpr float slideDistance = -1000;
}

void Level193::Started()
{
    moverScript = lightBulb ? lightBulb->GetComponent<Animation::Mover>() : nullptr;
    if (!moverScript)
        SceneReference::ReportMissing(*this, "Level193", "lightBulb with a Mover");
}

void Level193::UserMadeNewSwap()
{
    ++totalTimesUserSwapped;
    // Without a bulb to slide, the swaps lead nowhere: the scene is told
    // nothing rather than told of a slide that cannot happen.
    if (totalTimesUserSwapped != swapsNeeded || !moverScript || moverScript->IsDestroyed())
        return;
    moverScript->transitionTime = slideSeconds;
    moverScript->distanceToMove = slideDistance;
    userSwappedFourTimes.Invoke();
}

}
