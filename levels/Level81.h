// Two dogs, half a cookie each. A fed dog stops taking the pointer so the
// next half can be dragged over it to the other dog.
#pragma once

#include "detection/BaseActions.h"
#include "platform/SceneEvent.h"

class Level81 : public BaseActions {
public:
    bool leftCookiePartGivenToDog = false;
    bool rightCookiePartGivenToDog = false;
    SceneObject* leftDog = nullptr;
    SceneObject* rightDog = nullptr;
    SceneEvent allCookiePartsGivenToDogs;

    void SetLeftCookiePartGivenToDog();
    void SetRightCookiePartGivenToDog();
    void Started() override;

private:
    // The dog under the pointer is the one just fed, whichever setter ran.
    void DisableFedDogToRetrieveNextBonePart();
};
