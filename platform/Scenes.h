// Scene loading and lookups over everything loaded (the active scene and the
// persistent objects).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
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

// The one instance of a type that a run keeps (the shared state, the audio
// and ads managers, the loading overlay, the localization store). The world
// remembers it by id, so a destroyed one is never handed out and a new world
// starts with none; each type's `Instance()` asks through here.
Component* RememberedInstance(std::type_index type);
void RememberInstance(std::type_index type, const Component& instance);

// The remembered instance, or else the first active one in the loaded
// scenes, which is then remembered.
template<typename T>
T* Instance()
{
    if (Component* remembered = RememberedInstance(typeid(T)))
        return static_cast<T*>(remembered);
    T* found = FindFirst<T>();
    if (found)
        RememberInstance(typeid(T), *found);
    return found;
}

// Makes `candidate` the instance unless a living one is remembered already;
// the instance either way.
template<typename T>
T& ClaimInstance(T& candidate)
{
    if (Component* remembered = RememberedInstance(typeid(T)))
        return *static_cast<T*>(remembered);
    RememberInstance(typeid(T), candidate);
    return candidate;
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
