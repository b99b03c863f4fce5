// Makes the picture on its object let pointer hits through where it is
// nearly transparent, so the shape, not its box, catches the finger.
#pragma once

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"

class RaycastAlphaToleranceSetter : public Component {
public:
    float tolerance = 0;

    void Started() override
    {
        if (auto* image = Object().GetComponent<Image>())
            image->minimumHitAlpha = tolerance;
    }
};
