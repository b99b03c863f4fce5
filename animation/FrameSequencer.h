// Shows a list of pictures on the object's image, one every frameDelay
// seconds, each time the object is enabled or StartFrameAnimation is
// called. Showing the last picture (any occurrence of it) either starts
// the list over or raises animationFinished.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Picture.h"
#include "platform/SceneEvent.h"

class Image;

namespace Animation {

class FrameSequencer : public Component {
public:
    std::vector<Picture> objectSprites;
    float frameDelay = 1;
    bool endlessAnimation = false;
    SceneEvent animationFinished;

    void StartFrameAnimation();
    void Enabled() override { StartFrameAnimation(); }
    void Started() override;

private:
    TimedRoutine ChangeImageSprite(Picture sprite, float totalFrameDelay, bool isItFinalFrame);

    Image* gameObjectImage = nullptr;
};

}
