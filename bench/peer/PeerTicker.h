// The peer benchmark's per-node work, for the benchmark builds only: the
// game's own types never include it.
#pragma once

#include "platform/Component.h"
#include "platform/ComponentTypes.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

// The peer's per-node script: turns the node a little every frame and ticks
// an endless quarter-second timer.
struct PeerTicker : Component {
    double phase = 0;
    long ticks = 0;

    void Started() override { StartRoutine(Tick()); }
    void Update() override
    {
        phase += Time::FrameTime();
        Object().SetLocalRotation(static_cast<float>(phase * 10.0));
    }
    TimedRoutine Tick()
    {
        for (;;) {
            co_await WaitForSeconds(0.25);
            ++ticks;
        }
    }
};

inline void RegisterPeerTicker(ComponentTypes& types) { types.Add<PeerTicker>("PeerTicker"); }
