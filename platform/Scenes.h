// Scene loading and lookups over everything loaded (the active scene and the
// persistent objects).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SceneObject.h"

namespace Scenes {
// Replaces the active scene at the end of the current frame.
void Load(std::string name);
const std::string& ActiveName();
// "Canvas/LevelSelectMenu/PopUp" from the roots of the loaded scenes.
SceneObject* Find(std::string_view path);
// Visits every loaded object, roots in order and each tree depth first;
// inactive ones too when asked.
void ForEachObject(const std::function<void(SceneObject&)>& visit, bool includeInactive);

// The first component of a type on an active object.
template<typename T>
T* FindFirst()
{
    T* found = nullptr;
    ForEachObject(
        [&](SceneObject& object) {
            if (!found)
                found = object.GetComponent<T>();
        },
        false);
    return found;
}

// Every active, enabled component of a type, or implementing an interface
// of theirs, in tree order.
template<typename T>
std::vector<T*> FindAll()
{
    std::vector<T*> found;
    ForEachObject(
        [&](SceneObject& object) {
            for (auto& component : object.Components())
                if (auto* typed = dynamic_cast<T*>(component.get()); typed && component->IsActiveAndEnabled())
                    found.push_back(typed);
        },
        false);
    return found;
}
}
