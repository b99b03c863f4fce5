// A shoal that swells with every fish dropped in: bigger on the first drop,
// biggest on the second, wherever it lands.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Picture.h"

class SceneObject;

class Level141 : public Component {
public:
    Picture smallGroupOfFishes;
    Picture biggerGroupOfFishes;
    Picture biggestGroupOfFishes;

    void NewDropOccurred(SceneObject* droppedArea);
    void Started() override;

private:
    int timesDropOccured = 0;
    std::vector<Picture> groupsOfFishes;
};
