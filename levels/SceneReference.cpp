#include "levels/SceneReference.h"

#include "platform/Application.h"
#include "platform/Result.h"
#include "platform/Component.h"
#include "platform/SceneObject.h"
#include "platform/Scenes.h"

namespace SceneReference {
std::string PathOf(const Component& component)
{
    std::string path;
    for (const SceneObject* object = &component.Object(); object; object = object->Parent())
        path = path.empty() ? object->Name() : object->Name() + "/" + path;
    return path;
}

void ReportMissing(const Component& component, std::string_view script, std::string_view setting)
{
    DataError missing{"Scenes/" + Scenes::ActiveName() + ".json", "",
        std::string(script) + " at \"" + PathOf(component) + "\": no " + std::string(setting) + " set"};
    Log::Error(missing.Describe());
}
}
