// Scene files of any bytes: the loader answers with objects or with errors,
// and a scene it accepts runs its first frames without a crash.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameTypes.h"
#include "engine/MemorySettings.h"
#include "engine/ResourceStore.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "app/Harness.h"
#include "app/GameSession.h"
#include "app/LocalServices.h"

namespace {
struct SceneFuzzing {
    TemporaryFolder assets{"outwit-fuzz-scenes"};
    ComponentTypes types;

    SceneFuzzing()
    {
        RegisterAllComponents(types);
        // The shipped shared parts, so that includes lead somewhere real.
        std::error_code error;
        std::filesystem::copy(std::filesystem::path(OUTWIT_SOURCE_ASSETS) / "Scenes", assets.Path() / "Scenes",
            std::filesystem::copy_options::recursive, error);
        std::filesystem::create_directories(assets.Path() / "Scenes", error);
    }
};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static SceneFuzzing fuzzing;
    std::ofstream(fuzzing.assets.Path() / "Scenes" / "Fuzzed.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    MemorySettings settings;
    ResourceStore resources(fuzzing.assets.Path());
    World world;
    world.MakeCurrent();
    world.SetTypes(&fuzzing.types);
    SessionOptions options;
    options.memorySettings = true;
    LocalServices services(world, options);
    world.UseServices(services.For(settings, resources));
    SceneLoader loader(world, resources, fuzzing.types);
    SceneLoadResult loaded = loader.LoadScene("Fuzzed");
    if (loaded.errors.empty()) {
        world.AdoptRoots(std::move(loaded.roots));
        for (int frame = 0; frame < 3; ++frame)
            world.Step(1.0 / 60);
    }
    world.Clear();
    return 0;
}
