// Builds scenes from their JSON files ("Scenes/<name>.json" under the
// assets). A file holds a tree of objects with their components; component
// settings are set by name, references resolved once every object exists,
// and events bound to a target object's component operation. An entry
// {"include": "Scenes/Hud/LevelHud"} splices the objects of another file in
// its place, so a shared sub-tree lives in one file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ComponentTypes.h"
#include "platform/Json.h"
#include "platform/Result.h"
#include "platform/SceneObject.h"

class World;
class ResourceStore;
class ComponentTypes;

// Where a component of a built scene comes from, for a level maker's
// inspector: its file, its JSON pointer there, its type and its settings as
// the file writes them ("name": value, one each).
struct ComponentSource {
    const Component* component = nullptr;
    std::string file;
    std::string pointer;
    std::string type;
    std::vector<std::string> settings;
};

struct SceneLoadResult {
    std::vector<std::unique_ptr<SceneObject>> roots;
    // Anything wrong with the data; the scene is not used when there is one.
    DataErrors errors;
    // Resources that are missing, and references a component's code finds
    // at a fixed place that is not there: the scene still loads, with
    // placeholders and without those references.
    DataErrors warnings;
    // Only when asked for (SceneLoader::KeepSources).
    std::vector<ComponentSource> sources;
};

class SceneLoader {
public:
    SceneLoader(World& world, ResourceStore& resources, const ComponentTypes& types)
        : world_(world)
        , resources_(resources)
        , types_(types)
    {
    }

    SceneLoadResult LoadScene(const std::string& sceneName);
    // The same, from a file's resource name ("Scenes/Main"). A file that
    // other scenes include, loaded on its own, is no whole scene: what its
    // components find from the scene root is judged where it is included.
    enum class Whole { Scene, IncludedPart };
    SceneLoadResult LoadFile(const std::string& resourceName, Whole whole = Whole::Scene);
    // Lists where each component comes from in SceneLoadResult::sources.
    void KeepSources() { keepSources_ = true; }

private:
    bool keepSources_ = false;
    World& world_;
    ResourceStore& resources_;
    const ComponentTypes& types_;
};

// Scene lookups for references: objects being built, then the persistent ones.
class SceneReadContext
    : public ReadContext
    , public SceneReading {
public:
    SceneReadContext(std::string file, World& inWorld, ResourceStore& inResources, const ComponentTypes& inTypes,
        const std::vector<std::unique_ptr<SceneObject>>& inRoots)
        : ReadContext(std::move(file))
        , world(inWorld)
        , resources(inResources)
        , types(inTypes)
        , roots(inRoots)
    {
    }

    SceneReading* Scene() override { return this; }
    SceneObject* FindObject(std::string_view path) const override;
    Picture LoadPicture(const std::string& name, const JsonView& where) override;
    SoundClip LoadSound(const std::string& name, const JsonView& where) override;
    std::string ComponentTypeName(std::type_index type) const override;

    World& world;
    ResourceStore& resources;
    const ComponentTypes& types;
    const std::vector<std::unique_ptr<SceneObject>>& roots;
    SceneObject* self = nullptr;
    Component* source = nullptr;  // the component whose event is being bound
    DataErrors* warnings = nullptr;
    std::string currentFile;
};
