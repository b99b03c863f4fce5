// `outwit --edit`: what a change costs before it shows (the check of the
// shown level's files, then the level built again and its first frame), and
// what watching costs an idle window each frame, by the kernel's notices and
// by looking at every file.
#include <benchmark/benchmark.h>

#include "app/AssetWatcher.h"
#include "app/GameSession.h"
#include "app/LiveReload.h"
#include "app/check/EditCheck.h"

namespace {
void EditCheckOfALevel(benchmark::State& state)
{
    EditCheck check;
    // A session in edit mode checks once at its start; a change is checked after that.
    (void)check.Check(OUTWIT_SOURCE_ASSETS, "Level1");
    for (auto _ : state)
        benchmark::DoNotOptimize(check.Check(OUTWIT_SOURCE_ASSETS, "Level1"));
}
BENCHMARK(EditCheckOfALevel)->Unit(benchmark::kMillisecond);

// From the moment a change is taken up to the rebuilt level's first frame.
void ReloadOfALevel(benchmark::State& state)
{
    SessionOptions options;
    options.memorySettings = true;
    options.startScene = "Level1";
    GameSession session(options);
    if (!session.Start()) {
        state.SkipWithError("Level1 does not start");
        return;
    }
    LiveReload edit(session, EditCheck::For({}), LiveReload::Watch::Nothing);
    edit.Reload();
    session.Frames(2);
    for (auto _ : state) {
        edit.Reload();
        session.Frames(2);
    }
    if (!edit.Errors().empty())
        state.SkipWithError(edit.Errors().front().Describe().c_str());
}
BENCHMARK(ReloadOfALevel)->Unit(benchmark::kMillisecond);

void IdleWatcherFrame(benchmark::State& state)
{
    AssetWatcher watcher(OUTWIT_SOURCE_ASSETS, static_cast<AssetWatcher::Method>(state.range(0)));
    double now = 0;
    for (auto _ : state) {
        // Sixty frames a second, so the polling method looks in one frame of fifteen.
        now += 1.0 / 60;
        benchmark::DoNotOptimize(watcher.Changes(now));
    }
    state.SetLabel(watcher.InUse() == AssetWatcher::Method::Notify ? "notify" : "poll");
}
BENCHMARK(IdleWatcherFrame)
    ->Arg(static_cast<int>(AssetWatcher::Method::Notify))
    ->Arg(static_cast<int>(AssetWatcher::Method::Poll))
    ->Unit(benchmark::kMicrosecond);
}
