// A scene's data fault that shows only while the game runs (an object a
// component needs that its scene left out) is a data error of the scene's
// file, naming the component's object by its path, as `outwit check` does.
#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/ObjectPath.h"
#include "platform/Result.h"
#include "platform/Scenes.h"

// The active scene's file (none for a world that loaded no scene); what says
// who found what missing, and where.
inline DataError SceneDataError(std::string what)
{
    const std::string& scene = Scenes::ActiveName();
    return DataError{scene.empty() ? "" : "Scenes/" + scene + ".json", "", std::move(what)};
}

// `<who> at "<object's path>": <what>`, in the active scene's file.
inline DataError SceneDataError(const Component& component, std::string_view who, std::string_view what)
{
    return SceneDataError(std::string(who) + " at \"" + ObjectPath(component.Object()) + "\": " + std::string(what));
}
