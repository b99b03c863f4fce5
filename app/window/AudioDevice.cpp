#include "app/window/AudioDevice.h"

SDL_AudioDeviceID OpenMonoFloatDevice(AudioDirection direction, int sampleRate, Uint16 bufferSamples)
{
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = bufferSamples;
    // No changes allowed: SDL converts to whatever the device takes.
    return SDL_OpenAudioDevice(nullptr, direction == AudioDirection::Capture ? 1 : 0, &wanted, nullptr, 0);
}
