#include "levels/Level102.h"

#include "animation/RotateAnimation.h"
#include "levels/SceneReference.h"
#include "platform/SceneObject.h"

void Level102::Started()
{
    if (!PinWheel) {
        SceneReference::ReportMissing(*this, "Level102", "PinWheel");
        return;
    }
    rotateAnimation = PinWheel->GetComponent<Animation::RotateAnimation>();
}

// The spinner reads its speed on its next update: the new pace shows from the next frame.
void Level102::SetPinWheelSecondBlowRotationSpeed()
{
    if (rotateAnimation)
        rotateAnimation->rotationSpeed = secondBlowRotationSpeed;
}

void Level102::SetPinWheelThirdBlowRotationSpeed()
{
    if (rotateAnimation)
        rotateAnimation->rotationSpeed = thirdBlowRotationSpeed;
}
