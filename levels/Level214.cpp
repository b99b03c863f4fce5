/*
 * Turns each drop into a flag for the area it landed on, then checks all four flags; Started
 * reports the areas left unset.
 */
#include "levels/Level214.h"

#include "levels/SceneReference.h"

void Level214::NewImagePartPlaced(SceneObject* dropArea)
{
    // Areas the scene left out must not match a drop that carries no area.
    if (dropArea) {
        if (dropArea == firstImageDropArea)
            firstImagePlaced = true;
        else if (dropArea == secondImageTopHalfDropArea)
            secondImageTopHalfPlaced = true;
        else if (dropArea == secondImageBottomHalfDropArea)
            secondImageBottomHalfPlaced = true;
        else if (dropArea == thirdImageDropArea)
            thirdImagePlaced = true;
    }
    // Flags rather than a count: two parts dropped on the same area set one flag, so four drops
    // over three areas do not finish the level.
    if (firstImagePlaced && secondImageTopHalfPlaced && secondImageBottomHalfPlaced && thirdImagePlaced)
        allImagesPlaced.Invoke();
}

void Level214::Started()
{
    const std::pair<SceneObject*, const char*> areas[]
        = {{firstImageDropArea, "firstImageDropArea"}, {secondImageTopHalfDropArea, "secondImageTopHalfDropArea"},
            {secondImageBottomHalfDropArea, "secondImageBottomHalfDropArea"}, {thirdImageDropArea, "thirdImageDropArea"}};
    // Reporting is all that happens here. While an area is unset its flag cannot turn true, so the
    // event stays silent.
    for (const auto& [area, name] : areas)
        if (!area)
            SceneReference::ReportMissing(*this, "Level214", name);
}
