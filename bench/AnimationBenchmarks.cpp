// A level's worth of motion: 200 pictures, each with an Animate (position or
// colour, every tween) or a RotateAnimation, run frame by frame; the same
// scene standing still for the engine's own share; and the animation steps
// alone, whose allocations must be none.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/HeapCounter.h"
#include "animation/Animate.h"
#include "animation/Mover.h"
#include "animation/RotateAnimation.h"
#include "animation/Scaler.h"
#include "engine/MemorySettings.h"
#include "engine/ResourceStore.h"
#include "engine/World.h"
#include "platform/Image.h"

namespace {
constexpr int objectCount = 200;
constexpr double frameSeconds = 1.0 / 60;

enum class Motion { Animated, Still };

struct AnimatedScene {
    MemorySettings settings;
    ResourceStore resources{OUTWIT_SOURCE_ASSETS};
    World world;
    std::vector<Animation::Animate*> animators;
    std::vector<Animation::RotateAnimation*> spinners;

    explicit AnimatedScene(Motion motion)
    {
        world.MakeCurrent();
        world.UseServices({.store = &settings, .resources = &resources});
        SceneObject& canvas = world.CreateObject("Canvas");
        for (int i = 0; i < objectCount; ++i) {
            SceneObject& object = world.CreateObject("Thing" + std::to_string(i), &canvas);
            object.SetPosition({static_cast<float>(i % 20) * 50, static_cast<float>(i / 20) * 100, 0});
            object.SetSize({40, 40});
            object.AddComponent<Image>();
            if (motion == Motion::Still)
                continue;
            if (i % 2 == 0) {
                auto& animate = object.AddComponent<Animation::Animate>();
                animate.animationType = static_cast<Animation::AnimationType>((i / 2) % 4);
                animate.tweenType = static_cast<Animation::Tweens>((i / 8) % 3);
                animate.time = 0.5f + 0.01f * static_cast<float>(i);
                animate.distance = 30;
                animate.curve = AnimationCurve({{0, 0, 0, 0}, {0.6f, 1.2f, 0, 0}, {1, 1, 0, 0}});
                animate.startingColor = {255, 255, 255, 255};
                animate.endingColor = {255, 0, 0, 255};
                animators.push_back(&animate);
            } else {
                auto& spin = object.AddComponent<Animation::RotateAnimation>();
                spin.rotationSpeed = 30 + i;
                spin.rotationLimit = i % 3 == 0 ? 270 : 0;
                spinners.push_back(&spin);
            }
        }
        // The first frames start every component.
        for (int i = 0; i < 3; ++i)
            world.Step(frameSeconds);
    }
    ~AnimatedScene() { world.Clear(); }
};

void ReportMemory(benchmark::State& state, const MemoryProbe& probe)
{
    double iterations = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(probe.Allocations()) / iterations;
    state.counters["bytes/frame"] = static_cast<double>(probe.Bytes()) / iterations;
}

void Frame(benchmark::State& state, Motion motion)
{
    AnimatedScene scene(motion);
    state.counters["objects"] = objectCount;
    state.counters["animated"] = static_cast<double>(scene.animators.size() + scene.spinners.size());
    MemoryProbe probe;
    for (auto _ : state)
        scene.world.Step(frameSeconds);
    ReportMemory(state, probe);
}

void AnimatedSceneFrame(benchmark::State& state) { Frame(state, Motion::Animated); }
BENCHMARK(AnimatedSceneFrame);

// The engine's own per-frame work over the same objects, for comparison.
void StillSceneFrame(benchmark::State& state) { Frame(state, Motion::Still); }
BENCHMARK(StillSceneFrame);

// One frame's animation work alone: a fixed step of every Animate and an
// update of every RotateAnimation, as the frame calls them. The clock moves
// on between iterations (legs end and bounce as they would), outside both
// the timing and the count.
void AnimationStepsOnly(benchmark::State& state)
{
    AnimatedScene scene(Motion::Animated);
    std::size_t allocations = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        MemoryProbe probe;
        for (auto* animate : scene.animators)
            animate->FixedUpdate();
        for (auto* spin : scene.spinners)
            spin->Update();
        allocations += probe.Allocations();
        bytes += probe.Bytes();
        state.PauseTiming();
        scene.world.Step(frameSeconds);
        state.ResumeTiming();
    }
    double iterations = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(allocations) / iterations;
    state.counters["bytes/frame"] = static_cast<double>(bytes) / iterations;
}
BENCHMARK(AnimationStepsOnly);
}

// Two hundred slides and scale changes under way (each outlasts the run):
// their routines' frames, which allocate nothing once started.
void TransitionsFrame(benchmark::State& state)
{
    AnimatedScene scene(Motion::Still);
    SceneObject& canvas = *scene.world.FindByPath("Canvas");
    for (std::size_t i = 0; i < canvas.ChildCount(); ++i) {
        SceneObject& object = *canvas.Child(i);
        if (i % 2 == 0) {
            auto& mover = object.AddComponent<Animation::Mover>();
            mover.distanceToMove = 500;
            mover.transitionTime = 1e6f;
            mover.StartMovingObject();
        } else {
            auto& scaler = object.AddComponent<Scaler>();
            scaler.scalePercent = 50;
            scaler.transitionTime = 1e6f;
            scaler.StartScalingObject();
        }
    }
    scene.world.Step(frameSeconds);
    state.counters["running"] = static_cast<double>(scene.world.Routines().RunningCount());
    MemoryProbe probe;
    for (auto _ : state)
        scene.world.Step(frameSeconds);
    ReportMemory(state, probe);
}
BENCHMARK(TransitionsFrame);
