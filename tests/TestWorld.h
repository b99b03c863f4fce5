// A small world for engine tests: settings in memory, the project's assets,
// and helpers to run frames.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/MemorySettings.h"
#include "engine/ResourceStore.h"
#include "engine/World.h"
#include "platform/Image.h"

class TestWorld {
public:
    TestWorld()
        : resources(OUTWIT_SOURCE_ASSETS)
    {
        world.MakeCurrent();
        world.UseServices({.store = &settings, .resources = &resources});
    }

    // Services for this world; the store and resources default to the test's own.
    void UseServices(WorldServices services)
    {
        if (!services.store)
            services.store = &settings;
        if (!services.resources)
            services.resources = &resources;
        world.UseServices(services);
    }

    void Frames(int count, double frameSeconds = 1.0 / 60)
    {
        for (int i = 0; i < count; ++i)
            world.Step(frameSeconds);
    }

    // A plain image that catches hits, centred on a screen point.
    SceneObject& Box(const std::string& name, Vector2 centre, Vector2 size = {100, 100}, SceneObject* parent = nullptr)
    {
        auto& object = world.CreateObject(name, parent);
        object.SetPosition({centre.x, centre.y, 0});
        object.SetSize(size);
        object.AddComponent<Image>();
        return object;
    }

    // Some error record so far holds this text.
    bool LoggedError(const std::string& fragment) const
    {
        for (auto& record : world.TraceLog().Records())
            if (record.kind == "error" && record.text.find(fragment) != std::string::npos)
                return true;
        return false;
    }

    MemorySettings settings;
    ResourceStore resources;
    World world;
};

// Records the moments it sees, in order, into a shared list.
class RecordingComponent : public Component {
public:
    explicit RecordingComponent(std::vector<std::string>* log, std::string tag = "")
        : log_(log)
        , tag_(std::move(tag))
    {
    }
    void Created() override { Note("Created"); }
    void Enabled() override { Note("Enabled"); }
    void Started() override { Note("Started"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Disabled() override { Note("Disabled"); }
    void Destroyed() override { Note("Destroyed"); }
    void AppPaused(bool paused) override { Note(paused ? "Paused" : "Resumed"); }
    void AppFocused(bool focused) override { Note(focused ? "Focused" : "Unfocused"); }
    void AppQuitting() override { Note("Quitting"); }

private:
    void Note(const std::string& moment) { log_->push_back(tag_.empty() ? moment : tag_ + ":" + moment); }
    std::vector<std::string>* log_;
    std::string tag_;
};
