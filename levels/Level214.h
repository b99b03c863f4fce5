// Four image parts, each into its own drop area, in any order. The drag
// detectors hand over the area that took a part.
#pragma once

#include "platform/Component.h"
#include "platform/SceneEvent.h"

class SceneObject;

class Level214 : public Component {
public:
    SceneObject* firstImageDropArea = nullptr;
    SceneObject* secondImageTopHalfDropArea = nullptr;
    SceneObject* secondImageBottomHalfDropArea = nullptr;
    SceneObject* thirdImageDropArea = nullptr;
    bool firstImagePlaced = false;
    bool secondImageTopHalfPlaced = false;
    bool secondImageBottomHalfPlaced = false;
    bool thirdImagePlaced = false;
    SceneEvent allImagesPlaced;

    void NewImagePartPlaced(SceneObject* dropArea);
    void Started() override;
};
