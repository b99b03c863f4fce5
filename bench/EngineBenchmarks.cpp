// The engine's hot paths over a menu-sized UI scene (about 200 objects, 50 of
// them running routines and per-frame work): one frame, loading the scene
// from its file, and the hit query. Each benchmark also reports what it
// allocates (HeapCounter.h).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/AnimationClips.h"
#include "app/DrawList.h"
#include "bench/HeapCounter.h"
#include "bench/peer/PeerTicker.h"
#include "engine/EngineTypes.h"
#include "engine/MemorySettings.h"
#include "engine/PointerDispatch.h"
#include "engine/ResourceStore.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "platform/Collider2D.h"
#include "platform/ComponentTypes.h"
#include "platform/Time.h"

namespace {
// Scans the kernel's status text for the resident set size, which it gives in kB. The result is 0
// when the file cannot be opened, as getline then fails at once, or when no line has that prefix.
long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

// A component with the per-frame work and the routines of a busy level.
struct Worker : Component {
    // Filled from the scene file through the "index" setting. Its parity picks the routine and its
    // value sets the timer's period.
    int index = 0;
    float swing = 0;
    long ticks = 0;

    void Started() override
    {
        // Of the fifty workers, 25 resume every frame and 25 wait on timers. The periods differ,
        // 0.051 s for worker 1 up to 0.099 s for worker 49, so the timers do not all fall due
        // together.
        if (index % 2 == 0)
            StartRoutine(EveryFrame());
        else
            StartRoutine(Every(0.05 + 0.001 * index));
    }
    void Update() override
    {
        // The sine keeps the object near its place while still changing its position. With frames
        // of 1/60 s the offsets add up to between 0 and about 1.2 units, so long runs do not carry
        // the workers away.
        swing += static_cast<float>(Time::FrameTime());
        Vector3 position = Object().LocalPosition();
        Object().SetLocalPosition({position.x, position.y + std::sin(swing) * 0.01f, position.z});
    }
    // The operation that the row buttons' onClick entries name. BenchWorld registers it under the
    // same text, and the two must match.
    void Poke() { ++ticks; }
    TimedRoutine EveryFrame()
    {
        // The loop has no exit, so the routine stays among the running ones for the whole
        // measurement.
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }
    TimedRoutine Every(double seconds)
    {
        for (;;) {
            co_await WaitForSeconds(seconds);
            ++ticks;
        }
    }
};

using Json = nlohmann::json;

// Builds one object of the scene file. The defaults are explicit empty arrays because a default
// Json would be written as null, not as an empty list.
Json ObjectEntry(
    const std::string& name, Vector2 position, Vector2 size, Json components = Json::array(), Json children = Json::array())
{
    return {{"name", name}, {"position", {position.x, position.y}}, {"size", {size.x, size.y}}, {"components", components},
        {"children", children}};
}

// A main-menu-like screen: a canvas with a header, ten panels of four rows
// (image, button, label, icon), a hidden popup, and fifty workers.
std::string BenchScene()
{
    Json canvasChildren = Json::array();
    // The brace depth matters here: nlohmann::json makes an object of a list whose items are all
    // pairs led by a string, and an array of other lists. The extra outer pair therefore makes a
    // list of components, even for one component.
    canvasChildren.push_back(ObjectEntry("Background", {540, 960}, {1080, 1920}, {{{"type", "Image"}, {"color", "#20304a"}}}));
    canvasChildren.push_back(ObjectEntry("Header", {540, 1820}, {1080, 200}, {{{"type", "PanelGroup"}}, {{"type", "Image"}}},
        {ObjectEntry("Title", {0, 0}, {600, 100}, {{{"type", "TextLabel"}, {"text", "Level 12"}}}),
            ObjectEntry("HintButton", {400, 0}, {150, 150}, {{{"type", "Image"}}, {{"type", "Button"}}},
                {ObjectEntry("Text", {0, 0}, {100, 60}, {{{"type", "TextLabel"}, {"text", "3"}}})})}));
    for (int panel = 0; panel < 10; ++panel) {
        Json rows = Json::array();
        for (int row = 0; row < 4; ++row) {
            std::string name = "Row" + std::to_string(row);
            // Each row pokes a worker of its own: row 3 of panel 2 targets Worker11, and the forty
            // rows together cover Worker0 to Worker39. These paths must follow any renaming of the
            // workers below.
            Json click = {{{"target", "Canvas/Workers/Worker" + std::to_string(panel * 4 + row)}, {"component", "Worker"},
                {"operation", "Poke"}}};
            // Rows sit at y = -180, -60, 60 and 180 within the panel, 120 apart and 100 high, so
            // they do not overlap.
            rows.push_back(ObjectEntry(name, {0, 120.0f * row - 180}, {480, 100},
                {{{"type", "Image"}}, {{"type", "Button"}, {"onClick", click}}},
                {ObjectEntry("Label", {-60, 0}, {300, 80}, {{{"type", "TextLabel"}, {"text", "Row " + std::to_string(row)}}}),
                    ObjectEntry("Icon", {180, 0}, {80, 80}, {{{"type", "Image"}, {"minimumHitAlpha", 0.5}}})}));
        }
        // Two columns and five rows of panels: panel 7 lands at (810, 1200). Rows are 300 apart
        // but panels are 560 high, so vertical neighbours overlap and a pointer can meet more than
        // one panel.
        Vector2 centre{270.0f + 540.0f * static_cast<float>(panel % 2), 300.0f + 300.0f * static_cast<float>(panel / 2)};
        canvasChildren.push_back(ObjectEntry("Panel" + std::to_string(panel), centre, {520, 560},
            {{{"type", "PanelGroup"}}, {{"type", "Image"}, {"color", Json::array({255, 255, 255, 200})}}}, rows));
    }
    Json popupChildren = Json::array();
    for (int item = 0; item < 10; ++item)
        popupChildren.push_back(ObjectEntry(
            "Item" + std::to_string(item), {0, 60.0f * item}, {400, 50}, {{{"type", "Image"}}, {{"type", "Button"}}}));
    // Hidden through its group's alpha, not left out, so its eleven objects are still part of the
    // tree.
    canvasChildren.push_back(ObjectEntry("PopUp", {540, 960}, {800, 800},
        {{{"type", "PanelGroup"}, {"alpha", 0}, {"interactable", false}, {"blocksPointer", false}}, {{"type", "Image"}}},
        popupChildren));
    Json workers = Json::array();
    for (int worker = 0; worker < 50; ++worker)
        workers.push_back(ObjectEntry("Worker" + std::to_string(worker), {20.0f * worker, 20}, {40, 40},
            {{{"type", "Image"}}, {{"type", "Worker"}, {"index", worker}}}));
    canvasChildren.push_back(ObjectEntry("Workers", {0, 0}, {1080, 100}, Json::array(), workers));
    Json scene = {{"objects", {ObjectEntry("Canvas", {0, 0}, {1080, 1920}, {{{"type", "Canvas"}}}, canvasChildren)}}};
    return scene.dump(2);
}

// Counts the object itself and everything below it. The tree of BenchScene comes to 198: canvas,
// background, 4 in the header, 130 in the panels, 11 in the popup and 51 for the workers.
int CountObjects(const SceneObject& object)
{
    int count = 1;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        count += CountObjects(*object.Child(i));
    return count;
}

// The scene file in a folder of its own for the run.
class BenchFolder {
public:
    // The process id in the name keeps two runs at the same time out of each other's files.
    BenchFolder()
        : root_(std::filesystem::temp_directory_path() / ("outwit-bench-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(root_ / "Scenes");
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before a loader can open it.
        std::ofstream(root_ / "Scenes" / "Bench.json") << BenchScene();
    }
    ~BenchFolder()
    {
        // The overload with an error code does not throw on a file system failure, which in a
        // destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
};

// The scene is written on the first call and shared by later ones; the folder goes when the
// process exits normally.
const BenchFolder& Folder()
{
    static BenchFolder folder;
    return folder;
}

// A world with a bench scene loaded and running: ours, or the peer
// comparison's tree (bench/vs-peer).
struct BenchWorld {
    // The world receives pointers to the settings, resources and types, so they are declared
    // before it and outlive it.
    MemorySettings settings;
    ResourceStore resources;
    std::string scene;
    ComponentTypes types;
    World world;

    // The default root is evaluated only when no root is passed, so a caller with its own assets
    // does not cause the bench folder to be written.
    explicit BenchWorld(std::filesystem::path root = Folder().Root(), std::string sceneName = "Bench")
        : resources(std::move(root))
        , scene(std::move(sceneName))
    {
        RegisterEngineComponents(types);
        types.Add<Worker>("Worker").Setting("index", &Worker::index).Operation("Poke", &Worker::Poke);
        RegisterPeerTicker(types);
        world.MakeCurrent();
        world.UseServices({.store = &settings, .resources = &resources});
        world.SetTypes(&types);
        // The lambda captures this, so a BenchWorld must stay where it was built. Only the first
        // loading error is passed on, and the roots built alongside it are dropped.
        world.SetSceneBuilder([this](World& into, const std::string& name) -> Result<std::vector<std::unique_ptr<SceneObject>>> {
            SceneLoader loader(into, resources, types);
            auto loaded = loader.LoadScene(name);
            if (!loaded.errors.empty())
                return loaded.errors.front();
            return std::move(loaded.roots);
        });
    }
    // Runs before any member is destroyed, so components go while the services they may use still
    // exist.
    ~BenchWorld() { world.Clear(); }

    bool Load()
    {
        if (!world.LoadSceneNow(scene))
            return false;
        // The first frames start every component and its routine.
        for (int i = 0; i < 3; ++i)
            world.Step(1.0 / 60);
        return true;
    }
};

// Averages over the iterations, so a one-off cost shows as a fraction: 10 allocations in 1000
// iterations read as 0.01. Call it after the loop, when the iteration count is final.
void ReportMemory(benchmark::State& state, const MemoryProbe& probe)
{
    double iterations = static_cast<double>(state.iterations());
    state.counters["allocs/iter"] = static_cast<double>(probe.Allocations()) / iterations;
    state.counters["bytes/iter"] = static_cast<double>(probe.Bytes()) / iterations;
}

void OneFrame(benchmark::State& state)
{
    BenchWorld bench;
    if (!bench.Load()) {
        state.SkipWithError("the bench scene did not load");
        return;
    }
    state.counters["objects"] = CountObjects(*bench.world.FindByPath("Canvas"));
    state.counters["routines"] = static_cast<double>(bench.world.Routines().RunningCount());
    // Created after the load and the counters above, so that their allocations stay out of the
    // figures.
    MemoryProbe probe;
    for (auto _ : state)
        bench.world.Step(1.0 / 60);
    ReportMemory(state, probe);
}
BENCHMARK(OneFrame);

// One frame of the peer comparison's tree: 200 objects, 40 turning every
// frame with an endless quarter-second timer each.
void PeerTreeFrame(benchmark::State& state)
{
    BenchWorld bench(OUTWIT_PEER_ASSETS, "PeerTree");
    if (!bench.Load()) {
        state.SkipWithError("the peer tree did not load");
        return;
    }
    state.counters["routines"] = static_cast<double>(bench.world.Routines().RunningCount());
    MemoryProbe probe;
    for (auto _ : state)
        bench.world.Step(1.0 / 60);
    ReportMemory(state, probe);
}
BENCHMARK(PeerTreeFrame);

// The draw list of the peer comparison's tree, listed into a kept list as
// the window and the browser page do every frame.
void PeerTreeDrawList(benchmark::State& state)
{
    BenchWorld bench(OUTWIT_PEER_ASSETS, "PeerTree");
    if (!bench.Load()) {
        state.SkipWithError("the peer tree did not load");
        return;
    }
    AnimationClips clips(bench.resources);
    std::vector<DrawItem> items;
    CollectDrawItems(bench.world, clips, items);
    state.counters["items"] = static_cast<double>(items.size());
    MemoryProbe probe;
    for (auto _ : state) {
        CollectDrawItems(bench.world, clips, items);
        benchmark::DoNotOptimize(items.data());
    }
    ReportMemory(state, probe);
}
BENCHMARK(PeerTreeDrawList);

// A frame of a level with things falling into trigger areas: 60 boxes, each
// six objects deep under a turned and scaled parent, 10 of them triggers,
// one parent moving every frame so no world placement can be kept across
// frames.
void TriggerChecks(benchmark::State& state)
{
    BenchWorld bench;
    SceneObject& stage = bench.world.CreateObject("Stage");
    stage.SetLocalRotation(10);
    stage.SetLocalScale({1.5f, 1.5f, 1});
    for (int box = 0; box < 60; ++box) {
        SceneObject* parent = &stage;
        for (int depth = 0; depth < 5; ++depth) {
            parent = &bench.world.CreateObject("Holder", parent);
            parent->SetLocalPosition({static_cast<float>(box % 10) * 4, static_cast<float>(box / 10) * 4, 0});
        }
        SceneObject& object = bench.world.CreateObject("Box", parent);
        object.SetSize({40, 40});
        object.AddComponent<Collider2D>().isTrigger = box % 6 == 0;
    }
    bench.world.Step(1.0 / 60);
    MemoryProbe probe;
    float swing = 0;
    for (auto _ : state) {
        swing += 0.5f;
        stage.SetLocalPosition({std::sin(swing) * 100, 0, 0});
        bench.world.Step(1.0 / 60);
    }
    ReportMemory(state, probe);
}
BENCHMARK(TriggerChecks);

// A frame with a finger dragging across the panels: hit queries and delivery.
void OneFrameWithADrag(benchmark::State& state)
{
    BenchWorld bench;
    if (!bench.Load()) {
        state.SkipWithError("the bench scene did not load");
        return;
    }
    MemoryProbe probe;
    long frame = 0;
    for (auto _ : state) {
        // One drag takes 60 frames: press at (270, 300), 58 moves, release at (801, 595). Frame 60
        // starts the next press with the finger already lifted.
        float phase = static_cast<float>(frame % 60);
        Vector2 at{270 + 9 * phase, 300 + 5 * phase};
        if (frame % 60 == 0)
            bench.world.Input().Press(0, at);
        else if (frame % 60 == 59)
            bench.world.Input().Release(0, at);
        else
            bench.world.Input().Move(0, at);
        bench.world.Step(1.0 / 60);
        ++frame;
    }
    ReportMemory(state, probe);
}
BENCHMARK(OneFrameWithADrag);

// Parsing, building, settings, references and bindings; nothing adopted.
void BuildSceneFromFile(benchmark::State& state)
{
    BenchWorld bench;
    MemoryProbe probe;
    for (auto _ : state) {
        // The loader and the roots it returns are destroyed at the end of each pass, so freeing
        // the objects is timed as well.
        SceneLoader loader(bench.world, bench.resources, bench.types);
        auto loaded = loader.LoadScene("Bench");
        if (!loaded.errors.empty()) {
            state.SkipWithError(loaded.errors.front().Describe().c_str());
            return;
        }
        benchmark::DoNotOptimize(loaded.roots.data());
    }
    ReportMemory(state, probe);
}
BENCHMARK(BuildSceneFromFile);

// A whole scene change: build, tear the previous copy down, bring the new one to life.
void LoadSceneNow(benchmark::State& state)
{
    BenchWorld bench;
    // Loading once beforehand gives the first measured pass a previous copy to tear down, like the
    // later ones.
    if (!bench.world.LoadSceneNow("Bench")) {
        state.SkipWithError("the bench scene did not load");
        return;
    }
    MemoryProbe probe;
    for (auto _ : state)
        benchmark::DoNotOptimize(bench.world.LoadSceneNow("Bench"));
    ReportMemory(state, probe);
}
BENCHMARK(LoadSceneNow);

// The point (450, 120) is the centre of Panel0 at (270, 300), plus Row0's -180 in y and the icon's
// 180 in x.
void HitQuery(benchmark::State& state)
{
    BenchWorld bench;
    if (!bench.Load()) {
        state.SkipWithError("the bench scene did not load");
        return;
    }
    // Over a panel's row icon: the deepest stack of hits in the scene.
    Vector2 point{270 + 180, 300 - 180};
    std::vector<UiHit> hits;
    // This query supplies the hit count and lets the vector grow before the probe starts.
    bench.world.Pointers().Query(point, hits);
    state.counters["hits"] = static_cast<double>(hits.size());
    MemoryProbe probe;
    for (auto _ : state) {
        bench.world.Pointers().Query(point, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    ReportMemory(state, probe);
}
BENCHMARK(HitQuery);

// What a loaded and running scene keeps: heap bytes still held, and the
// growth of the resident set.
void SceneFootprint(benchmark::State& state)
{
    for (auto _ : state) {
        long residentBefore = ResidentKilobytes();
        MemoryProbe probe;
        // If no earlier benchmark has called Folder(), it is first built here, and the path it
        // keeps then counts as live heap even after the teardown.
        auto bench = std::make_unique<BenchWorld>();
        if (!bench->Load()) {
            state.SkipWithError("the bench scene did not load");
            return;
        }
        state.counters["live_heap_kB"] = static_cast<double>(probe.LiveBytes()) / 1024.0;
        state.counters["rss_growth_kB"] = static_cast<double>(ResidentKilobytes() - residentBefore);
        // The world must be gone before the next reading, which shows what its teardown left
        // allocated.
        bench.reset();
        state.counters["heap_kept_after_teardown_B"] = static_cast<double>(probe.LiveBytes());
    }
}
// One pass only, since each pass would overwrite the counters of the one before.
BENCHMARK(SceneFootprint)->Iterations(1);
}
