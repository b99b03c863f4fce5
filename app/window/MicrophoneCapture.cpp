// SDL audio capture feeding the engine's microphone recordings.
#include "app/window/MicrophoneCapture.h"

#include "app/window/AudioDevice.h"

#include "engine/MicrophoneSystem.h"
#include "engine/World.h"
#include "platform/Application.h"
#include "platform/Microphone.h"

MicrophoneCapture::~MicrophoneCapture()
{
    if (device_)
        SDL_CloseAudioDevice(device_);
    if (subsystemStarted_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MicrophoneCapture::Close(World& world)
{
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    world.Microphone().SetRealCapture(false);
}

void MicrophoneCapture::Update(World& world)
{
    MicrophoneSystem& microphone = world.Microphone();
    // The device is opened only for a recording the player has allowed, and
    // never for a shown solution's, which hears its own simulated level.
    bool recording = microphone.IsRecording("") && world.Device().grantedPermissions.contains(Microphone::recordAudioPermission)
        && !microphone.SimulatedOnly();
    if (!recording) {
        if (device_)
            Close(world);
        return;
    }
    if (!device_ && !unavailable_) {
        if (!subsystemStarted_)
            subsystemStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (subsystemStarted_)
            device_ = OpenMonoFloatDevice(AudioDirection::Capture, sampleRate, 512);
        if (!device_) {
            // Asked once per run: a machine without a microphone stays without one.
            unavailable_ = true;
            Log::Info("No microphone: hold the panel's blow button (B) instead");
            return;
        }
        SDL_PauseAudioDevice(device_, 0);
    }
    if (!device_)
        return;
    // While the panel's blow is held it speaks for the microphone; what the
    // device hears meanwhile is dropped rather than mixed into it.
    bool blowing = microphone.SimulatedLevel() > 0;
    microphone.SetRealCapture(!blowing);
    buffer_.resize(4096);
    for (;;) {
        Uint32 bytes = SDL_DequeueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float)));
        if (bytes == 0)
            break;
        if (!blowing)
            microphone.Feed(buffer_.data(), bytes / sizeof(float));
    }
}
