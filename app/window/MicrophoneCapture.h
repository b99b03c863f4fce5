// The real microphone, through SDL's audio capture at 44100 Hz mono float.
// The device is open only while the game records, so the desktop does not
// listen when no level asks it to. Without a capture device the engine's
// microphone stays on its simulated level, which the panel's blow sets.
#pragma once

#include <SDL.h>
#include <vector>

class World;

class MicrophoneCapture {
public:
    static constexpr int sampleRate = 44100;

    MicrophoneCapture() = default;
    ~MicrophoneCapture();
    MicrophoneCapture(const MicrophoneCapture&) = delete;
    MicrophoneCapture& operator=(const MicrophoneCapture&) = delete;

    // Before every frame: opens or closes the device as the game records
    // or stops, and feeds what it heard since the last frame.
    void Update(World& world);
    bool IsCapturing() const { return device_ != 0; }

private:
    void Close(World& world);

    SDL_AudioDeviceID device_ = 0;
    bool subsystemStarted_ = false;
    bool unavailable_ = false;
    std::vector<float> buffer_;
};
