// Opening SDL audio devices the way the game uses them: mono float samples
// at 44100 Hz, for playing and for recording alike.
#pragma once

#include <SDL.h>

enum class AudioDirection { Playback, Capture };

// 0 when there is no such device; the audio subsystem must be started.
SDL_AudioDeviceID OpenMonoFloatDevice(AudioDirection direction, int sampleRate, Uint16 bufferSamples);
