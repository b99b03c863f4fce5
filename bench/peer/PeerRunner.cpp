// The peer comparison's runner: the game session of the headless runner on
// the peer's benchmark tree, with the one bench-only component the tree needs.
// "outwit_peer frames=N" runs N frames of 1/60 s and prints the microseconds
// from the start of the process's work to the end of the last frame and to
// the end of the first ("first="), as the peer's own script does.
// "assets=FOLDER" takes the tree from another folder (bench/vs-peer writes
// the larger ones there); "draw=1" also lists the drawing every frame, as the
// window and the browser page do.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/AnimationClips.h"
#include "app/DrawList.h"
#include "app/GameSession.h"
#include "bench/peer/PeerTicker.h"

int main(int argc, char** argv)
{
    auto started = std::chrono::steady_clock::now();
    long frames = 1;
    bool draw = false;
    std::string assets = OUTWIT_PEER_ASSETS;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument.starts_with("frames="))
            frames = std::strtol(argument.c_str() + 7, nullptr, 10);
        else if (argument.starts_with("assets="))
            assets = argument.substr(7);
        else if (argument == "draw=1")
            draw = true;
        else {
            std::fprintf(stderr, "outwit_peer: unknown argument \"%s\"\n", argument.c_str());
            return 2;
        }
    }
    if (frames < 1) {
        std::fprintf(stderr, "outwit_peer: frames=N with N >= 1\n");
        return 2;
    }

    SessionOptions options;
    options.assets = assets;
    options.memorySettings = true;
    options.startScene = "PeerTree";
    options.withStartUpScene = false;
    options.extraTypes = [](ComponentTypes& types) { RegisterPeerTicker(types); };
    GameSession session(options);
    AnimationClips clips(session.Resources());
    std::vector<DrawItem> drawn;
    std::size_t items = 0;
    if (draw)
        session.GetWorld().SetDrawCallback([&] {
            CollectDrawItems(session.GetWorld(), clips, drawn);
            items = drawn.size();
        });
    if (!session.Start()) {
        std::fprintf(stderr, "outwit_peer: the peer tree did not load\n");
        return 1;
    }
    auto sinceStart = [&] {
        return static_cast<long long>(
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count());
    };
    // The end of the first frame, as the peer reports it, so that a frame's
    // cost can be read off one run: (usec - first) / (frames - 1).
    long long first = 0;
    for (long frame = 0; frame < frames; ++frame) {
        session.Frame();
        if (frame == 0)
            first = sinceStart();
    }
    std::printf("frames=%ld usec=%lld first=%lld", frames, sinceStart(), first);
    if (draw)
        std::printf(" items=%zu", items);
    std::printf("\n");
    return 0;
}
