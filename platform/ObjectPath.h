// How the game and its checks name an object: its path from its scene root.
#pragma once

#include <string>

#include "platform/SceneObject.h"

// "Canvas/Puzzle/Robot".
inline std::string ObjectPath(const SceneObject& object)
{
    std::string path = object.Name();
    for (const SceneObject* parent = object.Parent(); parent; parent = parent->Parent())
        path = parent->Name() + "/" + path;
    return path;
}
