// Sound out of the desktop: every playing AudioPlayer of the world mixed
// (its clip from where the player is, its volume, silent when muted) and
// queued on SDL's default output device a little ahead of time. Without a
// device the game runs silently.
#pragma once

#include <SDL.h>
#include <cstdint>
#include <unordered_map>
#include <vector>

class World;

class AudioOutput {
public:
    static constexpr int sampleRate = 44100;
    // Kept queued ahead: enough to ride out a slow frame, little enough
    // that a click is heard with its tap.
    static constexpr int queuedAhead = 3072;

    AudioOutput() = default;
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Opens the default device; false (logged once) when there is none.
    bool Open();
    bool IsOpen() const { return device_ != 0; }
    // After every frame: mixes and queues what the players now play.
    void Update(World& world);
    // The mixing alone: count samples of every playing player, each from
    // where it got to, added up and kept within -1 to 1. queuedSeconds is
    // how far ahead of the players the output already is.
    void Mix(World& world, float* out, std::size_t count, double queuedSeconds = 0);

private:
    // Where each player's sound is in its clip, in samples.
    struct Voice {
        long long cursor = 0;
        double lastTime = 0;
        bool seen = false;
    };
    SDL_AudioDeviceID device_ = 0;
    bool subsystemStarted_ = false;
    std::unordered_map<std::uint64_t, Voice> voices_;
    std::vector<float> buffer_;
};
