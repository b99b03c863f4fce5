// The peer comparison's runner: the game session of the headless runner on
// the peer's benchmark tree, with the one bench-only component the tree needs.
// "outwit_peer frames=N" runs N frames of 1/60 s and prints the microseconds
// from the start of the process's work to the end of the last frame, as the
// peer's own script does.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/GameSession.h"
#include "bench/peer/PeerTicker.h"

int main(int argc, char** argv)
{
    auto started = std::chrono::steady_clock::now();
    long frames = 1;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument.starts_with("frames="))
            frames = std::strtol(argument.c_str() + 7, nullptr, 10);
    }
    if (frames < 1) {
        std::fprintf(stderr, "outwit_peer: frames=N with N >= 1\n");
        return 2;
    }

    SessionOptions options;
    options.assets = OUTWIT_PEER_ASSETS;
    options.memorySettings = true;
    options.startScene = "PeerTree";
    options.withStartUpScene = false;
    options.extraTypes = [](ComponentTypes& types) { RegisterPeerTicker(types); };
    GameSession session(options);
    if (!session.Start()) {
        std::fprintf(stderr, "outwit_peer: the peer tree did not load\n");
        return 1;
    }
    for (long frame = 0; frame < frames; ++frame)
        session.Frame();
    long long elapsed = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
    std::printf("frames=%ld usec=%lld\n", frames, elapsed);
    return 0;
}
