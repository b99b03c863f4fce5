/*
 * Each setter records its half, stops the fed dog from catching the pointer, and raises the shared
 * event if the other half has already been given.
 */
#include "levels/Level81.h"

#include "levels/SceneReference.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"

void Level81::SetLeftCookiePartGivenToDog()
{
    leftCookiePartGivenToDog = true;
    DisableFedDogToRetrieveNextBonePart();
    // The own flag is set before the other is read, so the second feeding raises the event in
    // either order.
    if (rightCookiePartGivenToDog)
        allCookiePartsGivenToDogs.Invoke();
}

void Level81::SetRightCookiePartGivenToDog()
{
    rightCookiePartGivenToDog = true;
    DisableFedDogToRetrieveNextBonePart();
    if (leftCookiePartGivenToDog)
        allCookiePartsGivenToDogs.Invoke();
}

void Level81::DisableFedDogToRetrieveNextBonePart()
{
    SceneObject* fed = GetObjectUnderMouse(0);
    // The null test comes first because an unset dog is null too and would otherwise match an
    // empty spot.
    if (!fed || (fed != leftDog && fed != rightDog))
        return;
    if (auto* image = fed->GetComponent<Image>())
        image->catchesHits = false;
}

void Level81::Started()
{
    if (!leftDog)
        SceneReference::ReportMissing(*this, "Level81", "leftDog");
    if (!rightDog)
        SceneReference::ReportMissing(*this, "Level81", "rightDog");
}
