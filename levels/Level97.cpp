#include "levels/Level97.h"

#include "animation/Mover.h"
#include "levels/SceneReference.h"
#include "platform/SceneObject.h"

namespace {
// A car without a Mover stays where it is: putting it back without a slide
// to follow would leave it parked at the start for good.
void SendBack(SceneObject& car, Vector3 start)
{
    auto* mover = car.GetComponent<Animation::Mover>();
    if (!mover)
        return;
    mover->StopAllRoutines();
    car.SetPosition(start);
    mover->StartMovingObject();
}
}

void Level97::Started()
{
    if (leftCar)
        leftCarStartingPosition = leftCar->Position();
    else
        SceneReference::ReportMissing(*this, "Level97", "leftCar");
    if (middleCar)
        middleCarStartingPosition = middleCar->Position();
    else
        SceneReference::ReportMissing(*this, "Level97", "middleCar");
    if (rightCar)
        rightCarStartingPosition = rightCar->Position();
    else
        SceneReference::ReportMissing(*this, "Level97", "rightCar");
}

void Level97::ResetCarPosition(SceneObject& other)
{
    if (&other == leftCar)
        SendBack(other, leftCarStartingPosition);
    if (&other == middleCar)
        SendBack(other, middleCarStartingPosition);
    if (&other == rightCar)
        SendBack(other, rightCarStartingPosition);
}
